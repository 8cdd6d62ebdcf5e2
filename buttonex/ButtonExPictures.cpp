#include <algorithm>

#include "buttonex/ButtonEx.h"
#include "buttonex/ButtonExPictures.h"
#include "buttonex/ButtonExOffsets.h"
#include "buttonex/SurfaceDC.h"
#include "common/IntegerRules.h"
#include "platform/gdi/Gdi.h"

namespace velto {

// The picture layer of every redraw: the state's picture goes into the
// hidden holder imgPicture, which is placed where the picture shows, and
// reaches the surface either as a transparent copy (one colour left out) or
// as its silhouette in one flat colour, built in the two work surfaces. The
// copies themselves (declared in ButtonExPictures.h) work on any device
// contexts.

namespace {

// A transparent colour of -1 takes the colour from a pixel of the source.
constexpr OLE_COLOR kColourOfSource = static_cast<OLE_COLOR>(-1);

// The four memory contexts of a transparent copy, each with its bitmap:
// two two-colour (mask, inverse) and two in the colours of `like`
// (background, picture).
class TransparentCopyContexts {
 public:
  TransparentCopyContexts(HDC like, int w, int h) {
    for (int i = 0; i < 4; ++i) dc_[i] = CreateCompatibleDC(like);
    bitmap_[kMask] = CreateBitmap(w, h, 1, 1, nullptr);
    bitmap_[kInverse] = CreateBitmap(w, h, 1, 1, nullptr);
    bitmap_[kBackground] = CreateCompatibleBitmap(like, w, h);
    bitmap_[kPicture] = CreateCompatibleBitmap(like, w, h);
    for (int i = 0; i < 4; ++i) old_[i] = SelectObject(dc_[i], bitmap_[i]);
  }
  ~TransparentCopyContexts() {
    for (int i = 0; i < 4; ++i) {
      SelectObject(dc_[i], old_[i]);
      DeleteObject(bitmap_[i]);
    }
    for (int i = 0; i < 4; ++i) DeleteDC(dc_[i]);
  }
  TransparentCopyContexts(const TransparentCopyContexts&) = delete;
  TransparentCopyContexts& operator=(const TransparentCopyContexts&) = delete;

  HDC mask() const { return dc_[kMask]; }
  HDC inverse() const { return dc_[kInverse]; }
  HDC background() const { return dc_[kBackground]; }
  HDC picture() const { return dc_[kPicture]; }

 private:
  enum { kMask, kInverse, kBackground, kPicture };
  HDC dc_[4]{};
  HBITMAP bitmap_[4]{};
  HGDIOBJ old_[4]{};
};

// Work surfaces never shrink; they grow to hold a larger picture.
void GrowToFit(PictureBox& box, int w, int h) {
  if (box.Width() < w) box.SetWidth(w);
  if (box.Height() < h) box.SetHeight(h);
}

}  // namespace

void ButtonEx::DrawHighlight() {
  const RECT rect{0, 0, velto::nearest(ScaleWidth()), velto::nearest(ScaleHeight())};
  const OLE_COLOR foreColor = SurfaceForeColor();
  SetSurfaceForeColor(vbBlack);
  {
    SurfaceDC dc(*this);
    DrawFocusRect(dc, &rect);
  }
  SetSurfaceForeColor(foreColor);
  Refresh();
}

void ButtonEx::DrawPicture(std::int32_t state) {
  imgPicture.SetPicture(Picture());

  const bool enabled = FaceEnabled();
  if (!enabled) state = 3;
  // A null state picture falls back to Picture; an empty one does not.
  StdPictureRef statePicture;
  switch (state) {
    case 3: statePicture = PictureDisabled(); break;
    case 0: statePicture = PictureDown(); break;
    case 2: statePicture = PictureOver(); break;
    case 4: statePicture = PictureFocus(); break;
  }
  if (statePicture) imgPicture.SetPicture(statePicture);

  // Nothing to draw: the holder keeps its last place.
  if (!HasImage(imgPicture.Picture())) return;

  const int H = velto::nearest(ScaleHeight());
  int h = velto::nearest(imgPicture.Height());
  int x;
  int y;
  if (Appearance() == 2) {
    x = 0;
    y = std::max(0, velto::div(H, 2) - velto::div(h, 2));
  } else {
    x = 6;
    y = std::max(6, velto::div(H, 2) - velto::div(h, 2));
  }
  if (state == 0) {
    ++x;
    ++y;
  }
  // After the minimum, so the offsets can move the picture above or left of it.
  x = OffsetPosition(x, PictureOffsetX());
  y = OffsetPosition(y, PictureOffsetY());

  if (imgPicture.Left() != x) imgPicture.SetLeft(x);
  if (imgPicture.Top() != y) imgPicture.SetTop(y);

  const QPoint destination(velto::nearest(imgPicture.Left()), velto::nearest(imgPicture.Top()));
  const QPoint source(0, 0);
  const int w = velto::nearest(imgPicture.Width());
  h = velto::nearest(imgPicture.Height());

  SurfaceDC target(*this);
  SurfaceDC picture(imgPicture);
  if (HighlightPicture() && enabled && (state == 0 || state == 2)) {
    PaintSilhouette(picture, target, pictTempDestination, pictTempHighlight, HighlightColor(),
                    destination.x(), destination.y(), source.x(), source.y(), w, h);
  } else if (HighlightPicture() && !enabled) {
    // The disabled picture as a grey shape.
    PaintSilhouette(picture, target, pictTempDestination, pictTempHighlight, vbGrayText,
                    destination.x(), destination.y(), source.x(), source.y(), w, h);
  } else {
    BlitTransparentToDC(target, picture, destination, source, w, h, TransparentColor());
  }
}

void BlitTransparentToDC(HDC target, HDC picture, QPoint destination, QPoint sourcePoint,
                         std::int32_t w, std::int32_t h, OLE_COLOR transparentColor) {
  COLORREF c = transparentColor;
  if (transparentColor == kColourOfSource) c = GetPixel(picture, 1, 1);

  const int dx = destination.x();
  const int dy = destination.y();
  const int sx = sourcePoint.x();
  const int sy = sourcePoint.y();
  TransparentCopyContexts work(target, w, h);

  // Every step runs whatever the one before returned.
  const COLORREF oldColour = SetBkColor(picture, c);
  BitBlt(work.mask(), 0, 0, w, h, picture, sx, sy, SRCCOPY);  // 1 where transparent
  SetBkColor(picture, oldColour);
  BitBlt(work.inverse(), 0, 0, w, h, work.mask(), 0, 0, NOTSRCCOPY);
  BitBlt(work.background(), 0, 0, w, h, target, dx, dy, SRCCOPY);
  BitBlt(work.background(), 0, 0, w, h, work.mask(), 0, 0, SRCAND);
  BitBlt(work.picture(), 0, 0, w, h, picture, sx, sy, SRCCOPY);
  BitBlt(work.picture(), 0, 0, w, h, work.inverse(), 0, 0, SRCAND);
  BitBlt(work.background(), 0, 0, w, h, work.picture(), 0, 0, SRCINVERT);
  BitBlt(target, dx, dy, w, h, work.background(), 0, 0, SRCCOPY);
}

void PaintSilhouette(HDC source, HDC destination, PictureBox& maskSurface,
                     PictureBox& colourSurface, OLE_COLOR colour, std::int32_t dx, std::int32_t dy,
                     std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h) {
  GrowToFit(maskSurface, w, h);
  GrowToFit(colourSurface, w, h);

  colourSurface.SetBackColor(colour);
  // Over the work surfaces as they now stand: their size and colours.
  SurfaceDC mask(maskSurface);
  SurfaceDC colours(colourSurface);
  // Mask: back colour where the source has its top-left colour, fore colour
  // elsewhere; XOR with the flat colour leaves colour ^ fore colour on the
  // shape and colour ^ back colour around it, which the last copy leaves out.
  BlitMaskToSurface(source, mask, kColourOfSource, 0, 0, sx, sy, w, h);
  BlitSurface(mask, colours, static_cast<std::int32_t>(SRCINVERT), 0, 0, 0, 0, w, h);
  BlitTransparentToSurface(colours, destination, kColourOfSource, dx, dy, 0, 0, w, h);
}

void BlitMaskToSurface(HDC from, HDC to, OLE_COLOR transparentColor, std::int32_t dx,
                       std::int32_t dy, std::int32_t sx, std::int32_t sy, std::int32_t w,
                       std::int32_t h) {
  COLORREF c = transparentColor;
  if (transparentColor == kColourOfSource) c = GetPixel(from, 0, 0);

  HDC memory = CreateCompatibleDC(to);
  HBITMAP bitmap = CreateBitmap(w, h, 1, 1, nullptr);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);

  const COLORREF oldColour = SetBkColor(from, c);
  const BOOL masked = BitBlt(memory, 0, 0, w, h, from, sx, sy, SRCCOPY);
  SetBkColor(from, oldColour);
  if (masked) {
    // Two colours to colour: the destination's back colour where the source
    // had c, its fore colour elsewhere.
    BitBlt(to, dx, dy, w, h, memory, 0, 0, SRCCOPY);
  }

  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void BlitSurface(HDC from, HDC to, std::int32_t rasterOp, std::int32_t dx, std::int32_t dy,
                 std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h) {
  BitBlt(to, dx, dy, w, h, from, sx, sy, static_cast<DWORD>(rasterOp));
}

void BlitTransparentToSurface(HDC from, HDC to, OLE_COLOR transparentColor, std::int32_t dx,
                              std::int32_t dy, std::int32_t sx, std::int32_t sy, std::int32_t w,
                              std::int32_t h) {
  COLORREF c = transparentColor;
  if (transparentColor == kColourOfSource) c = GetPixel(from, 0, 0);

  TransparentCopyContexts work(to, w, h);

  // Each transfer only after the one before it succeeded; the contexts are
  // released whatever happened.
  const COLORREF oldColour = SetBkColor(from, c);
  BOOL ok = BitBlt(work.mask(), 0, 0, w, h, from, sx, sy, SRCCOPY);
  SetBkColor(from, oldColour);
  if (ok) ok = BitBlt(work.inverse(), 0, 0, w, h, work.mask(), 0, 0, NOTSRCCOPY);
  if (ok) ok = BitBlt(work.background(), 0, 0, w, h, to, dx, dy, SRCCOPY);
  if (ok) ok = BitBlt(work.background(), 0, 0, w, h, work.mask(), 0, 0, SRCAND);
  if (ok) ok = BitBlt(work.picture(), 0, 0, w, h, from, sx, sy, SRCCOPY);
  if (ok) ok = BitBlt(work.picture(), 0, 0, w, h, work.inverse(), 0, 0, SRCAND);
  if (ok) ok = BitBlt(work.background(), 0, 0, w, h, work.picture(), 0, 0, SRCINVERT);
  if (ok) BitBlt(to, dx, dy, w, h, work.background(), 0, 0, SRCCOPY);
}

}  // namespace velto
