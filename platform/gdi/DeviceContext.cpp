/*
 * Device contexts as handles: each registers itself in the handle table on construction, and every
 * entry point checks IsLiveHandle before touching members. Pixels() gives drawing code the
 * selected bitmap's image or an external image kept as Format_Mono or 32-bit. NativeOf, Read,
 * Write and ColourOfNative convert between COLORREF and that storage. The constructor, destructor
 * and SelectObject keep each bitmap's and font's selections count matched to what is selected.
 */
#include "platform/gdi/DeviceContext.h"

#include "common/Verify.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/SysColors.h"

namespace velto {

namespace {

// COLORREF keeps red in its low byte; this rebuilds it as 0x00RRGGBB, so RGB(1, 2, 3) becomes
// 0x010203.
quint32 RgbOfColour(COLORREF colour) {
  return static_cast<quint32>(GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

}  // namespace

DeviceContext::DeviceContext(QImage* external)
    : textColor(RGB(0, 0, 0)), bkColor(RGB(255, 255, 255)), external_(external) {
  RegisterHandle(this);
  // The stock font, and for memory contexts the stock bitmap, are counted as selected, so the
  // destructor and SelectObject can decrement them like any other object.
  font = static_cast<Font*>(GetStockObject(SYSTEM_FONT));
  ++font->selections;
  if (external_ == nullptr) {
    bitmap = static_cast<Bitmap*>(GetStockObject(DEFAULT_BITMAP));
    ++bitmap->selections;
  }
}

DeviceContext::~DeviceContext() {
  if (bitmap != nullptr) --bitmap->selections;
  if (font != nullptr) --font->selections;
  UnregisterHandle(this);
}

QImage& DeviceContext::Pixels() {
  if (external_ == nullptr) return bitmap->image;
  switch (external_->format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    // MonoLSB orders bits the other way round; converting keeps the most-significant-bit-first
    // addressing of Read and Write valid.
    case QImage::Format_MonoLSB:
      external_->convertTo(QImage::Format_Mono);
      break;
    default:
      // Any other format becomes 32-bit so pixels can be indexed as QRgb, keeping an alpha channel
      // when the image has one.
      external_->convertTo(external_->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
      break;
  }
  return *external_;
}

bool DeviceContext::IsMono() { return Pixels().format() == QImage::Format_Mono; }

quint32 DeviceContext::NativeOf(COLORREF colour) {
  const COLORREF resolved = TranslateColor(colour);
  if (!IsMono()) return RgbOfColour(resolved);
  // Channels summing to 384 or more give 1: RGB(128, 128, 128) is white, RGB(127, 128, 128) black.
  return GetRValue(resolved) + GetGValue(resolved) + GetBValue(resolved) >= 384 ? 1u : 0u;
}

COLORREF DeviceContext::ColourOfNative(quint32 native) {
  if (IsMono()) return native != 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return RGB(qRed(native), qGreen(native), qBlue(native));
}

bool DeviceContext::Contains(int x, int y) {
  const QImage& image = Pixels();
  return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

quint32 DeviceContext::Read(int x, int y) {
  QImage& image = Pixels();
  // Every caller clips first; a pixel outside would be memory outside the image.
  VELTO_VERIFY(x >= 0 && y >= 0 && x < image.width() && y < image.height());
  const uchar* row = image.constScanLine(y);
  // Pixel 10 lies in byte 1 at shift 5, the leftmost pixel being the top bit; on colour the alpha
  // byte is masked off to match NativeOf's 0x00RRGGBB.
  if (image.format() == QImage::Format_Mono) return (row[x >> 3] >> (7 - (x & 7))) & 1u;
  return reinterpret_cast<const QRgb*>(row)[x] & 0xFFFFFFu;
}

void DeviceContext::Write(int x, int y, quint32 native) {
  QImage& image = Pixels();
  VELTO_VERIFY(x >= 0 && y >= 0 && x < image.width() && y < image.height());
  uchar* row = image.scanLine(y);
  if (image.format() == QImage::Format_Mono) {
    const uchar bit = static_cast<uchar>(0x80u >> (x & 7));
    row[x >> 3] = native != 0 ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
  } else {
    // Alpha 255 makes the pixel opaque, and an opaque pixel reads the same in straight and
    // premultiplied formats.
    reinterpret_cast<QRgb*>(row)[x] = 0xFF000000u | native;
  }
}

void DeviceContext::Fill(QRect area, COLORREF colour) {
  const quint32 native = NativeOf(colour);
  // The colour is converted once; clipping keeps every Write inside, and an area wholly outside
  // leaves the loops empty.
  area &= Pixels().rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) Write(x, y, native);
  }
}

HDC CreateCompatibleDC(HDC hdc) {
  if (hdc != nullptr && !IsLiveHandle(hdc)) return nullptr;
  return new DeviceContext(nullptr);
}

HDC CreateDCForImage(QImage* image) {
  if (image == nullptr) return nullptr;
  return new DeviceContext(image);
}

BOOL DeleteDC(HDC hdc) {
  if (!IsLiveHandle(hdc)) return 0;
  delete hdc;
  return 1;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  if (!IsLiveHandle(hdc) || !IsLiveHandle(object)) return nullptr;
  switch (object->kind()) {
    case GdiObject::Kind::Bitmap: {
      auto* next = static_cast<Bitmap*>(object);
      // Only memory contexts hold a bitmap.
      if (!hdc->IsMemory()) return nullptr;
      if (next == hdc->bitmap) return next;
      // A stock bitmap may sit in many contexts at once (every fresh memory context holds the
      // default one); any other must not be selected elsewhere.
      if (!next->stock && next->selections > 0) return nullptr;
      Bitmap* previous = hdc->bitmap;
      --previous->selections;
      ++next->selections;
      hdc->bitmap = next;
      return previous;
    }
    case GdiObject::Kind::Font: {
      // Fonts may be shared; reselecting the current font leaves its count unchanged.
      auto* next = static_cast<Font*>(object);
      Font* previous = hdc->font;
      --previous->selections;
      ++next->selections;
      hdc->font = next;
      return previous;
    }
  }
  return nullptr;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
  if (!IsLiveHandle(hdc)) return CLR_INVALID;
  const COLORREF previous = hdc->bkColor;
  hdc->bkColor = colour;
  return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
  if (!IsLiveHandle(hdc)) return CLR_INVALID;
  const COLORREF previous = hdc->textColor;
  hdc->textColor = colour;
  return previous;
}

COLORREF GetBkColor(HDC hdc) { return IsLiveHandle(hdc) ? hdc->bkColor : CLR_INVALID; }

COLORREF GetTextColor(HDC hdc) { return IsLiveHandle(hdc) ? hdc->textColor : CLR_INVALID; }

COLORREF GetPixel(HDC hdc, int x, int y) {
  if (!IsLiveHandle(hdc) || !hdc->Contains(x, y)) return CLR_INVALID;
  return hdc->ColourOfNative(hdc->Read(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
  if (!IsLiveHandle(hdc) || !hdc->Contains(x, y)) return CLR_INVALID;
  const quint32 native = hdc->NativeOf(colour);
  hdc->Write(x, y, native);
  // Reports the stored value as a colour, so on a two-colour bitmap RGB(200, 200, 0) comes back
  // white.
  return hdc->ColourOfNative(native);
}

}  // namespace velto
