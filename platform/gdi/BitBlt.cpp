/*
 * Copies a rectangle of pixels from one device context's image to another. It checks the handles
 * and the raster operation, then clips the rectangle to both images. For each pixel it brings the
 * source into the destination's format (one bit or 0x00RRGGBB), combines it with the old pixel by
 * the raster operation, and stores the result.
 */
#include "platform/gdi/BitBlt.h"

#include <algorithm>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/HandleTable.h"

namespace velto {

namespace {

// Only these four operations are handled; any other makes BitBlt fail.
bool IsKnownRop(DWORD rop) {
  return rop == SRCCOPY || rop == NOTSRCCOPY || rop == SRCAND || rop == SRCINVERT;
}

// Destination and source in the destination's native terms (a bit, or
// 0x00RRGGBB); the caller trims the result to those terms.
quint32 Combine(DWORD rop, quint32 destination, quint32 source) {
  // The result may carry bits beyond the destination's terms: NOTSRCCOPY of bit 1 gives
  // 0xFFFFFFFE, which the caller's mask `keep` trims to 0 for a two-colour destination.
  switch (rop) {
    case SRCCOPY:
      return source;
    case NOTSRCCOPY:
      return ~source;
    case SRCAND:
      return destination & source;
    case SRCINVERT:
      return destination ^ source;
  }
  // Not reached for the four operations IsKnownRop admits.
  return destination;
}

// One axis of the clipping: destination coordinates [first, last) whose
// source pixels also lie inside the source.
struct Span {
  long long first;
  long long last;
};

// Example: at 10, length 20, sourceAt 5, destination 25 wide, source 12 wide gives shift 5 and
// span [10, 17): columns 10 to 16, read from source columns 5 to 11. The sums are done in long
// long so that at + length cannot overflow.
Span Clip(int at, int length, int sourceAt, int destinationSize, int sourceSize) {
  const long long shift = static_cast<long long>(at) - sourceAt;
  return {std::max({static_cast<long long>(at), 0LL, shift}),
          std::min({static_cast<long long>(at) + length, static_cast<long long>(destinationSize),
                    shift + sourceSize})};
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
  if (!IsLiveHandle(dst) || !IsLiveHandle(src) || !IsKnownRop(rop)) return 0;
  if (width <= 0 || height <= 0) return 1;

  QImage& destination = dst->Pixels();
  const Span columns = Clip(x, width, xSrc, destination.width(), src->Pixels().width());
  const Span rows = Clip(y, height, ySrc, destination.height(), src->Pixels().height());
  // No overlap with both images: nothing is drawn, yet the call succeeds.
  if (columns.first >= columns.last || rows.first >= rows.last) return 1;
  const int left = static_cast<int>(columns.first);
  const int top = static_cast<int>(rows.first);
  const int right = static_cast<int>(columns.last);
  const int bottom = static_cast<int>(rows.last);
  const int dx = xSrc - x;
  const int dy = ySrc - y;

  // Reading from a copy makes a transfer within one bitmap safe.
  const bool sameImage = &destination == &src->Pixels();
  // When both contexts share one image, reads come from a copy, so overlapping source pixels are
  // read before they are overwritten.
  const QImage source = sameImage ? destination.copy() : src->Pixels();
  const bool sourceMono = source.format() == QImage::Format_Mono;
  const bool destinationMono = dst->IsMono();

  const quint32 sourceBackground = src->NativeOf(src->bkColor);
  const quint32 zeroColour = dst->NativeOf(dst->textColor);
  const quint32 oneColour = dst->NativeOf(dst->bkColor);
  const quint32 keep = destinationMono ? 1u : 0xFFFFFFu;

  for (int row = top; row < bottom; ++row) {
    const uchar* in = source.constScanLine(row + dy);
    uchar* out = destination.scanLine(row);
    for (int column = left; column < right; ++column) {
      const int sx = column + dx;
      quint32 value;
      if (sourceMono) {
        // Format_Mono holds the leftmost pixel in each byte's top bit: sx 10 is byte 1, shifted
        // right by 5.
        const quint32 bit = (in[sx >> 3] >> (7 - (sx & 7))) & 1u;
        value = destinationMono ? bit : (bit != 0 ? oneColour : zeroColour);
      } else {
        const quint32 rgb = reinterpret_cast<const QRgb*>(in)[sx] & 0xFFFFFFu;
        // Alpha is dropped before the comparison, so only an exact colour match with src's
        // background becomes 1.
        value = destinationMono ? (rgb == sourceBackground ? 1u : 0u) : rgb;
      }
      if (destinationMono) {
        // Column 10 gives mask 0x20 in byte 1.
        const uchar mask = static_cast<uchar>(0x80u >> (column & 7));
        const quint32 old = (out[column >> 3] & mask) != 0 ? 1u : 0u;
        if (Combine(rop, old, value) & keep) {
          out[column >> 3] |= mask;
        } else {
          out[column >> 3] &= static_cast<uchar>(~mask);
        }
      } else {
        auto* pixel = reinterpret_cast<QRgb*>(out) + column;
        *pixel = 0xFF000000u | (Combine(rop, *pixel & 0xFFFFFFu, value) & keep);
      }
    }
  }
  return 1;
}

}  // namespace velto
