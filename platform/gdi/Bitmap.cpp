/*
 * Bitmap objects wrap a QImage that is either one bit per pixel with a black and white palette or
 * 32-bit RGB, and start out black. CreateBitmap validates the request and copies the caller's rows
 * into the image. CreateCompatibleBitmap takes its depth from the context's.
 */
#include "platform/gdi/Bitmap.h"

#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/HandleTable.h"

namespace velto {

Bitmap::Bitmap(int width, int height, bool mono)
    : GdiObject(Kind::Bitmap),
      image(width, height, mono ? QImage::Format_Mono : QImage::Format_RGB32) {
  // A failed allocation leaves a null image, which MakeBitmap checks.
  if (image.isNull()) return;
  if (mono) {
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Index 0 of the palette is black.
    image.fill(0);
  } else {
    image.fill(qRgb(0, 0, 0));
  }
}

namespace {

HBITMAP MakeBitmap(int width, int height, bool mono) {
  // A zero width or height gives a 1x1 two-colour bitmap, whatever depth was asked for.
  if (width == 0 || height == 0) return new Bitmap(1, 1, true);
  auto* bitmap = new Bitmap(width, height, mono);
  if (bitmap->image.isNull()) {  // too large to allocate
    delete bitmap;
    return nullptr;
  }
  return bitmap;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || planes != 1) return nullptr;
  if (bitsPerPixel != 1 && bitsPerPixel != 32) return nullptr;
  HBITMAP bitmap = MakeBitmap(width, height, bitsPerPixel == 1);
  if (bitmap == nullptr || bits == nullptr || width == 0 || height == 0) return bitmap;

  const auto* source = static_cast<const uchar*>(bits);
  if (bitsPerPixel == 1) {
    // Source rows are padded to 16-bit words: a width of 20 gives a stride of 4 bytes, of which 3
    // are copied.
    const int stride = (width + 15) / 16 * 2;
    const int used = (width + 7) / 8;
    for (int y = 0; y < height; ++y) {
      std::memcpy(bitmap->image.scanLine(y), source + y * stride, used);
    }
  } else {
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<QRgb*>(bitmap->image.scanLine(y));
      const uchar* pixel = source + y * width * 4;
      // Source pixels are stored blue, green, red, with the fourth byte ignored.
      for (int x = 0; x < width; ++x, pixel += 4) row[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
  }
  return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if (!IsLiveHandle(hdc) || width < 0 || height < 0) return nullptr;
  // The new bitmap is two-colour exactly when the context is.
  return MakeBitmap(width, height, hdc->IsMono());
}

}  // namespace velto
