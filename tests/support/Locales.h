#pragma once

#include <QLocale>
#include <QString>

#include "common/NumberText.h"

// Tests run under two number settings: a full stop and a comma separator.
struct LocaleCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
};

inline const LocaleCase kEnglish{"English", QLocale::English, QLocale::UnitedStates};
inline const LocaleCase kGerman{"German", QLocale::German, QLocale::Germany};

// A test text written with "." as separator, read with the locale's.
inline QString Local(const char* text) {
  return QString::fromUtf8(text).replace(u'.', DecimalSeparator());
}

// Sets the default locale for its lifetime.
class ScopedLocale {
 public:
  explicit ScopedLocale(const LocaleCase& locale) {
    QLocale::setDefault(QLocale(locale.language, locale.territory));
  }
  ~ScopedLocale() { QLocale::setDefault(saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale saved_;
};
