// Renders the program's icon in the sizes a desktop asks for:
//   render_icons OUTDIR DRAWING.svg 16 32 48 ...  ->  OUTDIR/16/velto-splitter.png, ...
// Up to 48 pixels the main window's own 32 x 32 pixel art is used: it is
// first blown up to 256 x 256 with square pixels, then shrunk with
// averaging, which avoids the uneven pixel rows a direct 1.5x would give at
// 48. Larger sizes are rendered from the drawing, which traces the same art
// with straight lines, so they are sharp instead of blocky.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

#include "app/AppIcons.h"

using namespace velto;

namespace {

constexpr int kLargestPixelArtSize = 48;

QImage FromPixelArt(const QImage& large, int size) {
  return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage FromDrawing(QSvgRenderer& drawing, int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.render(&painter);
  painter.end();
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icons OUTDIR DRAWING.svg SIZE...\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  const QImage art = TornPageIcon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (art.isNull()) {
    std::fprintf(stderr, "render_icons: the window's icon did not load\n");
    return 1;
  }
  const QImage large = art.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QSvgRenderer drawing(QString::fromLocal8Bit(argv[2]));
  if (!drawing.isValid()) {
    std::fprintf(stderr, "render_icons: cannot read the drawing %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
      std::fprintf(stderr, "render_icons: bad size '%s'\n", argv[i]);
      return 2;
    }
    const QImage icon =
        size <= kLargestPixelArtSize ? FromPixelArt(large, size) : FromDrawing(drawing, size);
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
