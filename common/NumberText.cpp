#include "common/NumberText.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace velto {

namespace {

// A number in its plain form ("-12.5E+3") and the decimal position of its
// first nonzero digit, which tells an overflow from an underflow when the
// conversion finds the value out of range.
struct PlainNumber {
  std::string text;
  long long magnitude = 0;
};

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Checks the shape of a number written with the user's separator and
// rebuilds it with ".", the form std::from_chars reads whatever the C
// library's locale is.
std::optional<PlainNumber> Plain(const QString& trimmed, const QString& separator) {
  PlainNumber plain;
  qsizetype i = 0;
  const qsizetype n = trimmed.size();
  if (i < n && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
    if (trimmed[i] == u'-') plain.text += '-';  // from_chars takes no "+"
    ++i;
  }
  int digits = 0;
  int integerDigits = 0;       // counted from the first nonzero one
  long long firstNonzero = 0;  // position of the first nonzero fraction digit
  while (i < n && IsAsciiDigit(trimmed[i])) {
    if (integerDigits > 0 || trimmed[i] != u'0') ++integerDigits;
    plain.text += static_cast<char>(trimmed[i++].unicode());
    ++digits;
  }
  if (i < n && trimmed.mid(i, separator.size()) == separator) {
    plain.text += '.';
    i += separator.size();
    long long position = 0;
    while (i < n && IsAsciiDigit(trimmed[i])) {
      --position;
      if (firstNonzero == 0 && trimmed[i] != u'0') firstNonzero = position;
      plain.text += static_cast<char>(trimmed[i++].unicode());
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < n && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
    plain.text += 'e';
    ++i;
    bool negative = false;
    if (i < n && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
      negative = trimmed[i] == u'-';
      plain.text += static_cast<char>(trimmed[i++].unicode());
    }
    int exponentDigits = 0;
    while (i < n && IsAsciiDigit(trimmed[i])) {
      // Far beyond any double either way; only its sign matters from there.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (trimmed[i].unicode() - u'0');
      plain.text += static_cast<char>(trimmed[i++].unicode());
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  plain.magnitude = exponent + (integerDigits > 0 ? integerDigits - 1 : firstNonzero);
  return plain;
}

// The value rounded to `digits` significant digits: the digits without the
// point ("123") and the decimal exponent of the first (2 for 123.4).
struct Significant {
  std::string digits;
  int exponent = 0;
};

Significant ToSignificant(double magnitude, int digits) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
  const std::string text(buffer, written.ptr);  // "1.23e+02"
  const std::size_t e = text.find('e');
  Significant result;
  for (std::size_t k = 0; k < e; ++k) {
    if (text[k] != '.') result.digits += text[k];
  }
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), result.exponent);
  return result;
}

bool ReadsBackFinite(const std::string& text) {
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// What we write must read back: 1.7976931348623157E+308 has no 15-digit
// rounding within a double's range, so there the digits are cut instead.
Significant ToSignificantWithinRange(double magnitude, int digits) {
  Significant rounded = ToSignificant(magnitude, digits);
  if (ReadsBackFinite(rounded.digits + 'e' + std::to_string(rounded.exponent - digits + 1))) return rounded;
  Significant cut = ToSignificant(magnitude, 40);
  cut.digits.resize(static_cast<std::size_t>(digits));
  return cut;
}

void DropTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The classic general format with the point as separator: plain digits for
// exponents from -5 up to the digit count, otherwise "1.5E+20" with at least
// two exponent digits.
std::string GeneralForm(Significant value, int significantDigits) {
  DropTrailingZeros(value.digits);
  const int x = value.exponent;
  const int count = static_cast<int>(value.digits.size());
  std::string text;
  if (x < -4 || x >= significantDigits) {
    text = value.digits.substr(0, 1);
    if (count > 1) text += '.' + value.digits.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(x));
    text += x < 0 ? "E-" : "E+";
    if (exponentDigits.size() < 2) text += '0';
    text += exponentDigits;
  } else if (x < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + value.digits;
  } else if (count > x + 1) {
    text = value.digits.substr(0, static_cast<std::size_t>(x + 1)) + '.' + value.digits.substr(static_cast<std::size_t>(x + 1));
  } else {
    text = value.digits + std::string(static_cast<std::size_t>(x + 1 - count), '0');
  }
  return text;
}

}  // namespace

QString DecimalSeparator() { return QLocale().decimalPoint(); }

std::optional<double> TextToNumber(const QString& text) {
  const std::optional<PlainNumber> plain = Plain(text.trimmed(), DecimalSeparator());
  if (!plain) return std::nullopt;
  const char* first = plain->text.data();
  const char* last = first + plain->text.size();
  double value = 0;
  const auto read = std::from_chars(first, last, value);
  if (read.ec == std::errc::result_out_of_range) {
    if (plain->magnitude > 0) return std::nullopt;  // beyond a double's range
    return plain->text[0] == '-' ? -0.0 : 0.0;      // too small: zero, as a classic reader has it
  }
  if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString NumberToText(double value, int significantDigits) {
  if (value == 0) return QStringLiteral("0");  // no "-0"
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

  const std::string sign = value < 0 ? "-" : "";
  const std::string text = GeneralForm(ToSignificantWithinRange(std::fabs(value), significantDigits), significantDigits);
  return QString::fromLatin1(sign + text).replace(u'.', DecimalSeparator());
}

QString WholeNumberDigits(double whole) {
  whole = std::fabs(whole);
  if (!std::isfinite(whole)) return NumberToText(whole);
  if (whole < 1e15) {
    // Exact: every whole number below 2^53 is a double.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return QString::fromLatin1(buffer, written.ptr - buffer);
  }
  const Significant value = ToSignificantWithinRange(whole, 15);
  return QString::fromLatin1(value.digits + std::string(static_cast<std::size_t>(value.exponent - 14), '0'));
}

}  // namespace velto
