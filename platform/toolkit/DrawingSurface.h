#pragma once

#include <QImage>
#include <QSize>

#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/StdPicture.h"

namespace velto {

// Anything that hands out a device context over its own persistent image:
// the control's surface and its picture boxes.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // The persistent image, one pixel per logical pixel.
  virtual QImage& Image() = 0;
  // Names this surface, not a device context: to draw on it, open one with
  // CreateDCForImage(&Image()).
  virtual OLE_HANDLE hDC() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
};

// What the control and its picture boxes share when clearing and resizing
// their images. Cls: the back colour, then a non-empty picture at (0, 0).
void PaintBackground(QImage& image, OLE_COLOR backColor, const StdPictureRef& picture);
// The image at the new size: what it showed stays where old and new overlap,
// the rest takes the back colour. An image of that size already is kept.
void ResizeSurfaceImage(QImage& image, QSize size, OLE_COLOR backColor);

}  // namespace velto
