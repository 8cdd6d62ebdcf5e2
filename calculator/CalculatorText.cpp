#include "calculator/CalculatorText.h"

#include <cmath>

namespace velto {

QString ZeroReadout() { return QStringLiteral("0") + DecimalSeparator(); }

QString NegativeZeroReadout() { return QStringLiteral("-0") + DecimalSeparator(); }

QString WholeNumberPattern(const QString& text) {
  const std::optional<double> number = TextToNumber(text);
  if (!number) return text;
  const double whole = std::round(*number);  // halves away from zero
  // The sign stays with a negative text that rounds to zero ("-0.4" -> "-0."),
  // as the readout shows a negative number not typed yet.
  QString digits = WholeNumberDigits(whole);
  if (std::signbit(whole)) digits.prepend(u'-');
  return digits + DecimalSeparator();
}

QString RegisterText(const Variant& value) { return value.ToText().value_or(QString()); }

}  // namespace velto
