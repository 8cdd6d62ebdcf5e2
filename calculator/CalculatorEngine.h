#pragma once

#include <QString>
#include <cstdint>

#include "calculator/CalculatorView.h"
#include "common/Variant.h"

namespace velto {

// The calculator's two operand registers. They are program-wide because the
// main window's calculator button writes them too: FirstOperand is the
// accumulator, SecondOperand the operand of the evaluation in progress. Each
// holds a text taken from the readout or the size box, or a double.
extern Variant FirstOperand;
extern Variant SecondOperand;

// The engine's own state, one instance for the life of the window. Hiding
// and showing the window keep it; only Cancel resets it.
struct CalculatorState {
  std::int16_t PointEntered = BooleanFalse;  // BooleanTrue once "." is typed in this number
  std::int16_t OperandCount = 0;             // 0 to 2; an evaluation brings 2 back to 1
  Variant InputKind;                         // "NONE", "NUMS", "OPS" or "NEG"
  Variant PendingOperator;                   // " " (none yet), "+", "-", "*", "/" or "="
  Variant SavedReadout;                      // the readout when the last operator was pressed
};

// The state machine behind the calculator window: digits, point, operators,
// backspace and clear edit the readout as text; operations are evaluated
// strictly left to right on the operand registers, numbers only in between.
// "=" hands the readout to the main window's size box and hides the window.
// Everything outside goes through the view.
class CalculatorEngine {
 public:
  explicit CalculatorEngine(CalculatorView& view);

  const CalculatorState& State() const { return state_; }

  // Entry points, one per input.
  void Reset();                           // the window's load; also part of Cancel
  void Cancel();                          // "C"
  void DigitEntry(std::int16_t index);    // Number(index)
  void DecimalPoint();                    // "."
  void OperatorPress(std::int16_t index); // Operator(index)
  void Backspace();                       // the arrow button

 private:
  enum class Evaluation { Done, SkippedShowFirst, SkippedKeepReadout };

  Evaluation Evaluate();
  bool InputKindIs(const char16_t* code) const;
  void Warn(const QString& prompt);

  CalculatorView& view_;
  CalculatorState state_;
};

}  // namespace velto
