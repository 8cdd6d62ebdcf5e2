#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>

namespace velto {

namespace {
std::atomic<bool> gTranslated{false};
}

void InstallTranslations() {
  // Ours are built into the program; Qt's come with Debian's qt6-translations-l10n.
  static QTranslator own;
  static QTranslator qt;
  const QLocale locale;
  if (own.isEmpty() && own.load(locale, QStringLiteral("velto"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&own);
    gTranslated = true;
  }
  if (qt.isEmpty() && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
}

bool ProgramTextsTranslated() { return gTranslated; }

}  // namespace velto
