#pragma once

#include <QString>
#include <optional>

// Numbers and texts under the user's number settings: the decimal separator
// of the locale in force (QLocale's default, which follows LC_NUMERIC/LANG
// unless the program sets another).

// The user's decimal separator alone, e.g. "." or ",".
QString DecimalSeparator();

// Reads a text as a number: optional blanks around it, an optional sign,
// digits with at most one separator (leading or trailing allowed: "5." and
// ".5"), and an optional exponent ("1E+20"). Anything else, a lone sign or
// separator, the empty text, or a value beyond a double's range gives nothing.
std::optional<double> TextToNumber(const QString& text);

// The general number-to-text conversion: at most 15 significant digits, no
// trailing zeros, no separator for whole numbers, a leading minus for
// negatives, and exponent form ("1.23456789012346E+15", "1E-05") where the
// plain form would need more digits than that. Single-precision values are
// written with 7 significant digits.
QString NumberToText(double value, int significantDigits = 15);
