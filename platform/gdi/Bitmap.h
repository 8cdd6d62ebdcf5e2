#pragma once

#include <QImage>

#include "platform/gdi/GdiObject.h"

namespace velto {

// A bitmap: 32-bit colour (QImage::Format_RGB32) or two-colour
// (QImage::Format_Mono, bit 1 = white, bit 0 = black). A bitmap is selected
// into at most one memory device context at a time.
class Bitmap : public GdiObject {
 public:
  Bitmap(int width, int height, bool mono);

  bool IsMono() const { return image.format() == QImage::Format_Mono; }

  QImage image;
};

// planes must be 1 and bitsPerPixel 1 (two-colour) or 32 (colour). bits, if
// given, holds the rows top-down: two-colour rows are padded to 16 bits,
// most significant bit leftmost; colour pixels are 4 bytes blue, green, red,
// unused. Without bits the bitmap starts black. A zero width or height gives
// a 1 x 1 two-colour bitmap; other sizes and formats fail (0).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);

// A black bitmap in the format of the one selected into hdc: two-colour for
// a fresh memory device context (which holds the 1 x 1 default bitmap),
// colour for a context over a colour image. Zero width or height: 1 x 1
// two-colour.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

}  // namespace velto
