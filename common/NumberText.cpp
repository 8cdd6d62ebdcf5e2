#include "common/NumberText.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

QString DecimalSeparator() { return QLocale().decimalPoint(); }

std::optional<double> TextToNumber(const QString& text) {
  const QString separator = DecimalSeparator();
  const QString trimmed = text.trimmed();

  // Rebuild the text in the C locale's form while checking its shape, so
  // strtod never sees a locale-dependent or partial number.
  std::string plain;
  qsizetype i = 0;
  const qsizetype n = trimmed.size();
  if (i < n && (trimmed[i] == u'-' || trimmed[i] == u'+')) plain += static_cast<char>(trimmed[i++].unicode());
  int digits = 0;
  while (i < n && trimmed[i].isDigit() && trimmed[i].unicode() < 128) {
    plain += static_cast<char>(trimmed[i++].unicode());
    ++digits;
  }
  if (i < n && trimmed.mid(i, separator.size()) == separator) {
    plain += '.';
    i += separator.size();
    while (i < n && trimmed[i].isDigit() && trimmed[i].unicode() < 128) {
      plain += static_cast<char>(trimmed[i++].unicode());
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
    plain += 'E';
    ++i;
    if (i < n && (trimmed[i] == u'-' || trimmed[i] == u'+')) plain += static_cast<char>(trimmed[i++].unicode());
    int exponentDigits = 0;
    while (i < n && trimmed[i].isDigit() && trimmed[i].unicode() < 128) {
      plain += static_cast<char>(trimmed[i++].unicode());
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  char* end = nullptr;
  const double value = std::strtod(plain.c_str(), &end);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

QString NumberToText(double value, int significantDigits) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, value);
  QString text = QString::fromLatin1(buffer);

  // %G keeps no trailing zeros already; what is left is the separator.
  return text.replace(u'.', DecimalSeparator());
}
