/*
 * The five font files are registered with Qt's font database once per process. The static keeps
 * whether every file loaded, and later calls return that without touching the database again.
 */
#include "platform/gdi/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace velto {

bool LoadWindowFonts() {
  static const bool loaded = [] {
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    bool all = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "system.ttf", "symbol.ttf",
                             "ms_sans_serif.ttf"}) {
      if (QFontDatabase::addApplicationFont(folder + QLatin1String(file)) < 0) all = false;
    }
    return all;
  }();
  return loaded;
}

}  // namespace velto
