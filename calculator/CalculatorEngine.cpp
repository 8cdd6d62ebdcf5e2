#include "calculator/CalculatorEngine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "calculator/CalculatorText.h"
#include "platform/dialogs/MsgBox.h"

namespace velto {

Variant FirstOperand;
Variant SecondOperand;

namespace {

bool Holds(const Variant& value, QStringView text) {
  const std::optional<QString> held = value.ToText();
  return held && *held == text;
}

Variant Text(const char16_t* text) { return Variant::FromText(QString::fromUtf16(text)); }

}  // namespace

CalculatorEngine::CalculatorEngine(CalculatorView& view) : view_(view) {}

bool CalculatorEngine::InputKindIs(const char16_t* code) const {
  return Holds(state_.InputKind, QStringView(code));
}

void CalculatorEngine::Warn(const QString& prompt) {
  view_.Message(prompt, vbExclamation, QCoreApplication::translate("velto::CalculatorEngine", "Calculator"));
}

void CalculatorEngine::Reset() {
  // 1.
  state_.PointEntered = BooleanFalse;
  state_.OperandCount = 0;
  state_.InputKind = Text(u"NONE");
  state_.PendingOperator = Text(u" ");
  // 2.
  view_.SetReadoutCaption(ZeroReadout());
}

void CalculatorEngine::Cancel() {
  // 1.
  view_.SetReadoutCaption(ZeroReadout());
  FirstOperand = Variant::FromDouble(0);
  SecondOperand = Variant::FromDouble(0);
  // 2.
  Reset();
}

void CalculatorEngine::DigitEntry(std::int16_t index) {
  const QString digit = view_.NumberCaption(index);
  // 1.
  if (!InputKindIs(u"NUMS")) {
    view_.SetReadoutCaption(DecimalSeparator());
    state_.PointEntered = BooleanFalse;
  }
  // 2.
  QString readout = view_.ReadoutCaption();
  if (state_.PointEntered != BooleanFalse) {
    readout += digit;
  } else {
    // Digits go in front of the trailing separator, leading zeros kept
    // ("0" then "5" is "05."). A readout without a separator (the size box's
    // "345" seeded while a number was half typed) takes the digit at its end
    // and gains the separator: "3456.".
    const qsizetype separatorAt = readout.indexOf(DecimalSeparator());
    readout = (separatorAt < 0 ? readout : readout.left(separatorAt)) + digit + DecimalSeparator();
  }
  view_.SetReadoutCaption(readout);
  // 3.
  if (InputKindIs(u"NEG")) view_.SetReadoutCaption(u'-' + view_.ReadoutCaption());
  // 4.
  state_.InputKind = Text(u"NUMS");
  // 5.
  view_.FocusStrip();
}

void CalculatorEngine::DecimalPoint() {
  // 1. A number already being typed keeps its readout, so a second point
  // changes nothing and a first one makes the following digits fractional.
  if (InputKindIs(u"NEG")) {
    view_.SetReadoutCaption(NegativeZeroReadout());
  } else if (!InputKindIs(u"NUMS")) {
    view_.SetReadoutCaption(ZeroReadout());
  }
  // 2.
  state_.PointEntered = BooleanTrue;
  state_.InputKind = Text(u"NUMS");
}

void CalculatorEngine::OperatorPress(std::int16_t index) {
  const QString op = view_.OperatorCaption(index);
  // 1.
  state_.SavedReadout = Variant::FromText(view_.ReadoutCaption());
  // 2.
  if (InputKindIs(u"NUMS")) ++state_.OperandCount;
  // 3.
  switch (state_.OperandCount) {
    case 0:
      // No operand yet: a minus is the sign of the first number.
      if (!InputKindIs(u"NEG") && op == u"-") {
        view_.SetReadoutCaption(u'-' + view_.ReadoutCaption());
        state_.InputKind = Text(u"NEG");
      }
      break;
    case 1:
      FirstOperand = Variant::FromText(view_.ReadoutCaption());
      // A minus right after an operator is the sign of the next number.
      if (!Holds(state_.PendingOperator, u"=") && !InputKindIs(u"NUMS") && op == u"-") {
        view_.SetReadoutCaption(QStringLiteral("-"));
        state_.InputKind = Text(u"NEG");
      }
      break;
    case 2:
      SecondOperand = state_.SavedReadout;
      if (Evaluate() != Evaluation::SkippedKeepReadout) view_.SetReadoutCaption(RegisterText(FirstOperand));
      state_.OperandCount = 1;
      break;
  }
  // 4.
  if (!InputKindIs(u"NEG")) {
    state_.InputKind = Text(u"OPS");
    state_.PendingOperator = Variant::FromText(op);
  }
  // 5. Tested on the pending operator, not on op: a minus taken as a sign
  // after "=" hands its text over as well.
  if (Holds(state_.PendingOperator, u"=")) {
    view_.SetSizeBoxText(view_.ReadoutCaption());
    FirstOperand = Variant::FromDouble(0);
    SecondOperand = Variant::FromDouble(0);
    view_.HideWindow();
  }
}

CalculatorEngine::Evaluation CalculatorEngine::Evaluate() {
  // An operand text that is no number (a lone "-" taken as the first operand,
  // a size box holding "abc") cannot be evaluated: say so and leave the
  // readout as the user last saw it.
  const auto number = [this](const Variant& operand) -> std::optional<double> {
    const std::optional<double> value = operand.ToDouble();
    if (!value) {
      Warn(QCoreApplication::translate("velto::CalculatorEngine", "\"%1\" is not a number").arg(RegisterText(operand)));
    }
    return value;
  };

  const std::optional<QString> pending = state_.PendingOperator.ToText();
  if (pending == u"=") {
    const std::optional<double> second = number(SecondOperand);
    if (!second) return Evaluation::SkippedKeepReadout;
    FirstOperand = Variant::FromDouble(*second);
    return Evaluation::Done;
  }
  if (pending != u"+" && pending != u"-" && pending != u"*" && pending != u"/") return Evaluation::Done;

  const std::optional<double> first = number(FirstOperand);
  if (!first) return Evaluation::SkippedKeepReadout;
  const std::optional<double> second = number(SecondOperand);
  if (!second) return Evaluation::SkippedKeepReadout;

  if (pending == u"/" && *second == 0) {
    Warn(QCoreApplication::translate("velto::CalculatorEngine", "Can't divide by zero"));
    return Evaluation::SkippedShowFirst;
  }
  double result = 0;
  if (pending == u"+") result = *first + *second;
  if (pending == u"-") result = *first - *second;
  if (pending == u"*") result = *first * *second;
  if (pending == u"/") result = *first / *second;
  // Like a division by zero, a result beyond a double's range is refused and
  // the readout shows the accumulator it leaves unchanged.
  if (!std::isfinite(result)) {
    Warn(QCoreApplication::translate("velto::CalculatorEngine", "The result is too large"));
    return Evaluation::SkippedShowFirst;
  }
  FirstOperand = Variant::FromDouble(result);
  return Evaluation::Done;
}

void CalculatorEngine::Backspace() {
  // 1.
  const QString readout = view_.ReadoutCaption();
  const qsizetype n = readout.size();
  // 2. "123." loses the digit before the separator; "2.567" loses "67" and
  // is rounded. A readout shorter than two characters ("8", "-") is cut to
  // nothing, which step 3 handles.
  view_.SetReadoutCaption(WholeNumberPattern(readout.left(std::max<qsizetype>(n - 2, 0))));
  // 3.
  if (view_.ReadoutCaption().isEmpty()) {
    view_.SetReadoutCaption(ZeroReadout());
    FirstOperand = Variant::FromDouble(0);
    SecondOperand = Variant::FromDouble(0);
  }
}

}  // namespace velto
