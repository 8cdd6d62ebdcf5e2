#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>

#include "common/NumberText.h"

namespace velto {

// Tests run under two number settings, each set for Qt and for the C library
// alike, as QApplication sets both from the environment: a full stop, and a
// comma from a real de_DE.UTF-8 locale (made by the build, found through
// LOCPATH).
struct LocaleCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  const char* cLocale;
  const char* separator;
};

// A failing case names its locale rather than dump its bytes.
inline void PrintTo(const LocaleCase& locale, std::ostream* out) { *out << locale.name; }

inline const LocaleCase kEnglish{"English", QLocale::English, QLocale::UnitedStates, "C", "."};
inline const LocaleCase kGerman{"German", QLocale::German, QLocale::Germany, "de_DE.UTF-8", ","};

// A test text written with "." as separator, read with the locale's.
inline QString Local(const char* text) {
  return QString::fromUtf8(text).replace(u'.', DecimalSeparator());
}

// Sets the C library's locale for its lifetime; a locale that cannot be had,
// or that has another separator, fails the test, so a comma case never passes under the C locale.
class ScopedCLocale {
 public:
  ScopedCLocale(const char* name, const char* separator) : saved_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, name)) {
      const char* path = std::getenv("LOCPATH");
      ADD_FAILURE() << "the C library has no locale " << name << " (LOCPATH=" << (path ? path : "unset")
                    << "); the build makes it with localedef from Debian's locales package";
      return;
    }
    const std::lconv* numbers = std::localeconv();
    if (std::string(numbers->decimal_point) != separator) {
      ADD_FAILURE() << "locale " << name << " has the separator " << numbers->decimal_point;
    }
  }
  ~ScopedCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  std::string saved_;
};

// Sets the default locale and the C library's for its lifetime.
class ScopedLocale {
 public:
  explicit ScopedLocale(const LocaleCase& locale) : cLocale_(locale.cLocale, locale.separator) {
    QLocale::setDefault(QLocale(locale.language, locale.territory));
  }
  ~ScopedLocale() { QLocale::setDefault(saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale saved_;
  ScopedCLocale cLocale_;
};

}  // namespace velto
