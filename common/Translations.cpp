#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velto {

void InstallTranslations() {
  // Ours are built into the program; Qt's come with Debian's qt6-translations-l10n.
  static QTranslator own;
  static QTranslator qt;
  const QLocale locale;
  if (own.isEmpty() && own.load(locale, QStringLiteral("velto"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&own);
  }
  if (qt.isEmpty() && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
}

}  // namespace velto
