// Renders the main window's picture in the sizes a desktop asks for:
//   render_icons OUTDIR 16 32 48 ...  ->  OUTDIR/16/velto-splitter.png, ...
// The 32 x 32 pixel art is first blown up to 256 x 256 with square pixels,
// then shrunk with averaging: crisp at 64, 128 and 256, and without the
// uneven pixel rows a direct 1.5x would give at 48.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/AppIcons.h"

using namespace velto;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_icons OUTDIR SIZE...\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  const QImage art = TornPageIcon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (art.isNull()) {
    std::fprintf(stderr, "render_icons: the window's icon did not load\n");
    return 1;
  }
  const QImage large = art.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || size < 1 || size > 256) {
      std::fprintf(stderr, "render_icons: bad size '%s'\n", argv[i]);
      return 2;
    }
    const QImage icon = size == 256 ? large
                                    : large.scaled(size, size, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    const QString folder = outDir + QStringLiteral("/%1").arg(size);
    const QString path = folder + QStringLiteral("/velto-splitter.png");
    if (!QDir().mkpath(folder) ||
        !icon.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
