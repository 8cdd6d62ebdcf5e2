#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

namespace velto {

// A device context: pixels to draw on plus the state the drawing calls read
// (text colour, background colour, font). The pixels are either the bitmap
// selected into a memory context, or an image owned by someone else (a
// control's surface, a picture box) that the context draws on in place.
//
// Hold it only by handle; the members are for the drawing calls.
class DeviceContext {
 public:
  // external == nullptr makes a memory context holding the default bitmap.
  explicit DeviceContext(QImage* external);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  bool IsMemory() const { return external_ == nullptr; }
  bool IsMono();

  // The pixels, always Format_Mono or a 32-bit format; an image of another
  // format is converted in place on first use.
  QImage& Pixels();

  // Colours in the context's own terms ("native"): 0 or 1 on a two-colour
  // bitmap, 0x00RRGGBB on colour. A colour reaching a two-colour bitmap
  // becomes white when its channels add up to 384 or more, black otherwise.
  quint32 NativeOf(COLORREF colour);
  COLORREF ColourOfNative(quint32 native);
  bool Contains(int x, int y);
  quint32 Read(int x, int y);  // inside only
  void Write(int x, int y, quint32 native);  // inside only; colour pixels become opaque
  void Fill(QRect area, COLORREF colour);  // clipped to the pixels

  // System colours (0x800000NN) are allowed here and looked up when used.
  COLORREF textColor;
  COLORREF bkColor;
  Bitmap* bitmap = nullptr;  // memory contexts only
  Font* font = nullptr;

 private:
  QImage* external_;
};

// A memory context with black text, a white background, the system font and
// the 1 x 1 two-colour default bitmap. The argument only has to be live or 0.
HDC CreateCompatibleDC(HDC hdc);

// A context that draws on *image in place, for as long as the image object
// lives. Coordinates are the image's pixels, whatever its device pixel
// ratio. Starts with black text, a white background and the system font;
// no bitmap can be selected into it. Release it with DeleteDC (the image
// stays). This is how a control's surface or a picture box hands out its
// device context.
HDC CreateDCForImage(QImage* image);

// The hDC a control or picture box reports (DrawingSurface::hDC) names the
// surface, not a context: taken as an HDC it is a dead handle on which every
// call fails. To draw on a surface, open a context over its image,
// CreateDCForImage(&surface.Image()), and DeleteDC it when done.

// Releases the context; the objects selected into it stay alive for their
// owner to delete.
BOOL DeleteDC(HDC hdc);

// Selects a bitmap or a font and returns the one it replaces (keep it to
// select it back). Fails (0) for a dead handle, for a bitmap already
// selected into another context, and for a bitmap given to a context over
// an image.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

// Both return the previous colour, CLR_INVALID for a dead context.
COLORREF SetBkColor(HDC hdc, COLORREF colour);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
COLORREF GetBkColor(HDC hdc);
COLORREF GetTextColor(HDC hdc);

// CLR_INVALID outside the pixels. A two-colour bitmap reads black or white.
COLORREF GetPixel(HDC hdc, int x, int y);

// Returns the colour the pixel really took (black or white on a two-colour
// bitmap), CLR_INVALID outside.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);

}  // namespace velto
