#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// The raster operations the button uses (the platform's ternary codes).
constexpr DWORD SRCCOPY = 0x00CC0020;     // source
constexpr DWORD NOTSRCCOPY = 0x00330008;  // inverted source
constexpr DWORD SRCAND = 0x008800C6;      // destination AND source
constexpr DWORD SRCINVERT = 0x00660046;   // destination XOR source

// Transfers width x height pixels from (xSrc, ySrc) of src to (x, y) of
// dst, combining them by rop. The source is first brought into the
// destination's format:
//   colour to two-colour: a pixel equal to src's background colour becomes
//     1 (white), every other pixel 0 (black);
//   two-colour to colour: 0 (black) becomes dst's text colour, 1 (white)
//     dst's background colour.
// Only pixels inside both bitmaps take part; the rest of the destination
// is left alone. Fails (0) for a dead context or another raster operation;
// an empty size transfers nothing and succeeds.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);

}  // namespace velto
