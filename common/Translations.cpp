#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>

namespace velto {

namespace {
// Set once, before any thread but the main one runs; read from any.
QString gLanguage;
std::atomic<bool> gTranslated{false};
}  // namespace

void InstallTranslations() {
  // Ours are built into the program; Qt's come with Debian's qt6-translations-l10n.
  static QTranslator own;
  static QTranslator qt;
  const QLocale locale;
  if (own.isEmpty() && own.load(locale, QStringLiteral("velto"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&own);
    gLanguage = own.language();
    gTranslated.store(true, std::memory_order_release);
  }
  if (qt.isEmpty() && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
}

QString ProgramTextsLanguage() {
  return gTranslated.load(std::memory_order_acquire) ? gLanguage : QString();
}

}  // namespace velto
