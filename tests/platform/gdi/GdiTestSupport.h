#pragma once

// Small canvases for pixel tests: a memory device context with its own
// bitmap, or a device context over a QImage, plus pictures written as rows
// of letters so that expected pixels read like the image they describe.

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace velto {

namespace gditest {

using Rows = std::vector<std::string>;
using Legend = std::map<char, COLORREF>;

// Letters for colours; '.' is a background that no drawing call produces.
inline const Legend& Colours() {
  static const Legend legend = {
      {'.', RGB(10, 20, 30)},    {'k', RGB(0, 0, 0)},       {'w', RGB(255, 255, 255)},
      {'r', RGB(255, 0, 0)},     {'g', RGB(0, 255, 0)},     {'b', RGB(0, 0, 255)},
      {'f', RGB(192, 192, 192)}, {'s', RGB(128, 128, 128)}, {'n', RGB(0, 0, 128)},
      {'y', RGB(255, 255, 0)},   {'c', RGB(0, 255, 255)},   {'m', RGB(255, 0, 255)},
  };
  return legend;
}

// A two-colour bitmap reads 0 (black) as '0' and 1 (white) as '1'.
inline const Legend& Bits() {
  static const Legend legend = {{'0', RGB(0, 0, 0)}, {'1', RGB(255, 255, 255)}};
  return legend;
}

inline void Paint(HDC hdc, const Rows& rows, const Legend& legend = Colours()) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) SetPixel(hdc, x, y, legend.at(rows[y][x]));
  }
}

// The pixels of the top-left width x height as letters; '?' for a colour
// the legend does not name.
inline Rows Picture(HDC hdc, int width, int height, const Legend& legend = Colours()) {
  Rows rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      char letter = '?';
      for (const auto& [name, colour] : legend) {
        if (GetPixel(hdc, x, y) == colour) letter = name;
      }
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

// A memory device context holding its own bitmap (colour or two-colour),
// released with the canvas.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height, bool mono)
      : dc_(CreateCompatibleDC(nullptr)),
        bitmap_(CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr)),
        old_(SelectObject(dc_, bitmap_)) {}
  ~MemoryCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// A device context over an image it owns, as a control's surface is.
class ImageCanvas {
 public:
  ImageCanvas(int width, int height, COLORREF fill)
      : image_(width, height, QImage::Format_RGB32), dc_(CreateDCForImage(&image_)) {
    dc_->Fill(image_.rect(), fill);
  }
  ~ImageCanvas() { DeleteDC(dc_); }
  ImageCanvas(const ImageCanvas&) = delete;
  ImageCanvas& operator=(const ImageCanvas&) = delete;

  HDC dc() const { return dc_; }
  QImage& image() { return image_; }

 private:
  QImage image_;
  HDC dc_;
};

// Pins the system colours for the life of a test and puts back what was
// there before.
class PinnedSysColors {
 public:
  explicit PinnedSysColors(const SysColorScheme& scheme = ClassicSysColorScheme())
      : previous_(ReplaceSysColorScheme(scheme)) {}
  ~PinnedSysColors() { ReplaceSysColorScheme(previous_); }
  PinnedSysColors(const PinnedSysColors&) = delete;
  PinnedSysColors& operator=(const PinnedSysColors&) = delete;

 private:
  SysColorScheme previous_;
};

}  // namespace gditest

}  // namespace velto
