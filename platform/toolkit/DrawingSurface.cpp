/*
 * Both helpers change a caller's QImage in place. One refills it from scratch. The other replaces
 * it with a new RGB32 image of the requested size and copies the old pixels to the top-left
 * corner.
 */
#include "platform/toolkit/DrawingSurface.h"

#include <QPainter>

namespace velto {

void PaintBackground(QImage& image, OLE_COLOR backColor, const StdPictureRef& picture) {
  image.fill(OleColorToRgb(backColor));
  if (picture && picture->Handle() != 0) {
    QPainter painter(&image);
    painter.drawImage(0, 0, picture->Image());
  }
}

void ResizeSurfaceImage(QImage& image, QSize size, OLE_COLOR backColor) {
  if (image.size() == size) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(OleColorToRgb(backColor));
  if (!image.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image);
  }
  image = resized;
}

}  // namespace velto
