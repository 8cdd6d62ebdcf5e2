#pragma once

#include <cstdint>

namespace velto {

// The value and handle types of the drawing calls, sized as the 32-bit
// platform sizes them. Handles are typed pointers, so a bitmap cannot be
// passed where a device context is expected; 0 (nullptr) is "no handle".

using BOOL = int;  // non-zero for success
using BYTE = std::uint8_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

// An explicit colour, 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

// What GetPixel, SetBkColor and the other colour calls return on failure.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// Right and bottom are exclusive: {0, 0, 3, 2} covers 3 x 2 pixels.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

class DeviceContext;
class GdiObject;
class Bitmap;
class Font;
class Brush;  // only ever passed as 0

using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HBITMAP = Bitmap*;
using HFONT = Font*;
using HBRUSH = Brush*;

}  // namespace velto
