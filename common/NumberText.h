#pragma once

#include <QString>
#include <optional>

namespace velto {

// Numbers and texts under the user's number settings: the decimal separator
// of the locale in force (QLocale's default, which follows LC_NUMERIC/LANG
// unless the program sets another). The C library's locale plays no part:
// Qt sets it from the environment too, and a reader that follows it would
// stop at the first "," or ".".

// The user's decimal separator alone, e.g. "." or ",".
QString DecimalSeparator();

// Reads a text as a number: optional blanks around it, an optional sign,
// digits with at most one separator (leading or trailing allowed: "5." and
// ".5"), and an optional exponent ("1E+20"). Anything else, a lone sign or
// separator, the empty text, or a value beyond a double's range gives nothing.
// A value too small for a double reads as zero ("1E-400").
std::optional<double> TextToNumber(const QString& text);

// The general number-to-text conversion: at most 15 significant digits, no
// trailing zeros, no separator for whole numbers, a leading minus for
// negatives, and exponent form ("1.23456789012346E+15", "1E-05") where the
// plain form would need more digits than that. Single-precision values are
// written with 7 significant digits. What it writes reads back: a value whose
// rounding would leave a double's range has its digits cut instead
// (1.7976931348623157E+308 is written "1.79769313486231E+308").
QString NumberToText(double value, int significantDigits = 15);

// A whole number's digits in full, without sign or separator, at most 15 of
// them significant and zeros for the rest: 12345678901234567890 is written
// "12345678901234600000", never with digits below the fifteenth that nobody
// typed.
QString WholeNumberDigits(double whole);

}  // namespace velto
