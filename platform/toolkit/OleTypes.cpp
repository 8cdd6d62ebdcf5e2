/*
 * The unit conversions are plain ratios of the header's constants. Colours resolve through the
 * drawing layer's TranslateColor, so OLE code and drawing code share one system-colour table.
 */
#include "platform/toolkit/OleTypes.h"

#include "common/IntegerRules.h"

#include "platform/gdi/SysColors.h"

namespace velto {

double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
double TwipsToPixels(double twips) { return twips / TwipsPerPixel; }
// Example: 1215 twips divide by 15 to 81.0 pixels before the conversion to a whole number.
int TwipsToWholePixels(int twips) { return velto::nearest(TwipsToPixels(twips)); }
QRect TwipsToPixelRect(int left, int top, int width, int height) {
  return QRect(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
               TwipsToWholePixels(height));
}
double TwipsToHimetric(double twips) { return twips * HimetricPerInch / TwipsPerInch; }
double HimetricToTwips(double himetric) { return himetric * TwipsPerInch / HimetricPerInch; }
// Example: 96 pixels are one inch, so they become 2540 HIMETRIC.
double PixelsToHimetric(double pixels) { return pixels * HimetricPerInch / PixelsPerInch; }
double HimetricToPixels(double himetric) { return himetric * PixelsPerInch / HimetricPerInch; }

QRgb OleColorToRgb(OLE_COLOR color) {
  const COLORREF rgb = TranslateColor(color);
  // A COLORREF holds red in its low byte while qRgb takes each component on its own, so the
  // channels are split out first.
  return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace velto
