#pragma once

#include <QRect>

#include <QRgb>
#include <cstdint>

namespace velto {

// The value types the user-control framework hands to its controls, and the
// unit conversions between pixels, twips and HIMETRIC.
//
// A pixel here is a logical (device-independent) pixel: 15 twips at 96 dots
// per inch. On a high-density screen Qt scales logical pixels by the device
// pixel ratio, so a control's pixel arithmetic stays the same there.

// 0x00BBGGRR for an explicit colour, 0x800000NN for the system colour NN.
using OLE_COLOR = std::uint32_t;

// The colours the drawing code names.
inline constexpr OLE_COLOR vbButtonFace = 0x8000000F;
inline constexpr OLE_COLOR vbGrayText = 0x80000011;
inline constexpr OLE_COLOR vbButtonText = 0x80000012;
inline constexpr OLE_COLOR vbBlack = 0x00000000;

// An opaque handle (device context, window) as controls report it.
using OLE_HANDLE = std::intptr_t;

inline constexpr double TwipsPerPixel = 15.0;
inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double HimetricPerInch = 2540.0;
inline constexpr double PixelsPerInch = 96.0;

double PixelsToTwips(double pixels);
double TwipsToPixels(double twips);
double TwipsToHimetric(double twips);
double HimetricToTwips(double himetric);
double PixelsToHimetric(double pixels);
double HimetricToPixels(double himetric);
// Window layouts are given in twips; on screen each lands on the nearest pixel.
int TwipsToWholePixels(int twips);
QRect TwipsToPixelRect(int left, int top, int width, int height);

// The screen colour of an OLE colour: explicit colours as they are, system
// colours through the drawing library's one system-colour table.
QRgb OleColorToRgb(OLE_COLOR color);

}  // namespace velto
