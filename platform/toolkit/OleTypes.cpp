#include "platform/toolkit/OleTypes.h"

#include <array>

double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
double TwipsToPixels(double twips) { return twips / TwipsPerPixel; }
double TwipsToHimetric(double twips) { return twips * HimetricPerInch / TwipsPerInch; }
double HimetricToTwips(double himetric) { return himetric * TwipsPerInch / HimetricPerInch; }
double PixelsToHimetric(double pixels) { return pixels * HimetricPerInch / PixelsPerInch; }
double HimetricToPixels(double himetric) { return himetric * PixelsPerInch / HimetricPerInch; }

namespace {

// The classic Windows scheme, by system colour index.
constexpr std::array<QRgb, 25> kClassicScheme = {
    qRgb(0xC0, 0xC0, 0xC0),  // 0 scroll bar
    qRgb(0x00, 0x80, 0x80),  // 1 desktop
    qRgb(0x00, 0x00, 0x80),  // 2 active caption
    qRgb(0x80, 0x80, 0x80),  // 3 inactive caption
    qRgb(0xC0, 0xC0, 0xC0),  // 4 menu
    qRgb(0xFF, 0xFF, 0xFF),  // 5 window
    qRgb(0x00, 0x00, 0x00),  // 6 window frame
    qRgb(0x00, 0x00, 0x00),  // 7 menu text
    qRgb(0x00, 0x00, 0x00),  // 8 window text
    qRgb(0xFF, 0xFF, 0xFF),  // 9 caption text
    qRgb(0xC0, 0xC0, 0xC0),  // 10 active border
    qRgb(0xC0, 0xC0, 0xC0),  // 11 inactive border
    qRgb(0x80, 0x80, 0x80),  // 12 application workspace
    qRgb(0x00, 0x00, 0x80),  // 13 highlight
    qRgb(0xFF, 0xFF, 0xFF),  // 14 highlight text
    qRgb(0xC0, 0xC0, 0xC0),  // 15 button face
    qRgb(0x80, 0x80, 0x80),  // 16 button shadow
    qRgb(0x80, 0x80, 0x80),  // 17 grey text
    qRgb(0x00, 0x00, 0x00),  // 18 button text
    qRgb(0xC0, 0xC0, 0xC0),  // 19 inactive caption text
    qRgb(0xFF, 0xFF, 0xFF),  // 20 button highlight
    qRgb(0x00, 0x00, 0x00),  // 21 3-D dark shadow
    qRgb(0xC0, 0xC0, 0xC0),  // 22 3-D light
    qRgb(0x00, 0x00, 0x00),  // 23 tooltip text
    qRgb(0xFF, 0xFF, 0xE1),  // 24 tooltip background
};

}  // namespace

QRgb OleColorToRgb(OLE_COLOR color) {
  if (color & 0x80000000u) {
    const OLE_COLOR index = color & 0xFFu;
    return index < kClassicScheme.size() ? kClassicScheme[index] : qRgb(0, 0, 0);
  }
  return qRgb(color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
}
