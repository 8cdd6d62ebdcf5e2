#pragma once

#include <QImage>

#include "platform/toolkit/OleTypes.h"

// Anything that hands out a device context over its own persistent image:
// the control's surface and its picture boxes.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // The persistent image, one pixel per logical pixel.
  virtual QImage& Image() = 0;
  virtual OLE_HANDLE hDC() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
};
