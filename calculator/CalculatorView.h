#pragma once

#include <QString>
#include <cstdint>

namespace velto {

// What the calculator engine needs from its window, and nothing more: the
// readout, the captions of the digit and operator buttons, the main window's
// size box, the focus strip, hiding, and message boxes. The engine never sees
// a widget, so it runs the same behind the real window or anything else that
// answers these calls.
class CalculatorView {
 public:
  virtual QString ReadoutCaption() const = 0;
  virtual void SetReadoutCaption(const QString& text) = 0;
  // Captions of Number(index) and Operator(index).
  virtual QString NumberCaption(std::int16_t index) const = 0;
  virtual QString OperatorCaption(std::int16_t index) const = 0;
  // Writes the main window's size box, which runs that box's own checking.
  virtual void SetSizeBoxText(const QString& text) = 0;
  virtual void FocusStrip() = 0;
  virtual void HideWindow() = 0;
  virtual void Message(const QString& prompt, int style, const QString& title) = 0;

 protected:
  ~CalculatorView() = default;
};

}  // namespace velto
