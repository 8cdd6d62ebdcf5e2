#pragma once

// What the drawing tests share: a host window at run time, and pixels
// written as rows of letters so that an expected picture reads like the
// image it describes.

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buttonex/ButtonEx.h"
#include "platform/gdi/SysColors.h"
#include "platform/toolkit/AmbientProperties.h"

namespace velto {

namespace drawtest {

using Rows = std::vector<std::string>;

// Letters for colours; '.' is a background no drawing produces.
inline const std::map<char, QRgb>& Legend() {
  static const std::map<char, QRgb> legend = {
      {'.', qRgb(10, 20, 30)},   {'k', qRgb(0, 0, 0)},       {'w', qRgb(255, 255, 255)},
      {'r', qRgb(255, 0, 0)},    {'g', qRgb(0, 255, 0)},     {'b', qRgb(0, 0, 255)},
      {'f', qRgb(192, 192, 192)}, {'s', qRgb(128, 128, 128)}, {'n', qRgb(0, 0, 128)},
      {'y', qRgb(255, 255, 0)},  {'c', qRgb(0, 255, 255)},   {'m', qRgb(255, 0, 255)},
      {'i', qRgb(63, 63, 63)},  // the button face inverted by a focus rectangle
  };
  return legend;
}

inline QRgb Colour(char letter) { return Legend().at(letter); }

// The OLE colour (0x00BBGGRR) of a letter.
inline OLE_COLOR Ole(char letter) {
  const QRgb c = Colour(letter);
  return static_cast<OLE_COLOR>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

inline char Letter(QRgb pixel) {
  for (const auto& [letter, colour] : Legend()) {
    if ((pixel & 0xFFFFFF) == (colour & 0xFFFFFF)) return letter;
  }
  return '?';
}

inline QImage ImageOf(const Rows& rows) {
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, Colour(rows[y][x]));
  }
  return image;
}

inline void Paint(QImage& image, const Rows& rows, QPoint at = QPoint(0, 0)) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      image.setPixel(at.x() + x, at.y() + y, Colour(rows[y][x]));
    }
  }
}

inline Rows Letters(const QImage& image, QRect area) {
  Rows rows;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::string row;
    for (int x = area.left(); x <= area.right(); ++x) row += Letter(image.pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

inline Rows Letters(const QImage& image) { return Letters(image, image.rect()); }

inline char At(const QImage& image, int x, int y) { return Letter(image.pixel(x, y)); }

inline StdPictureRef PictureOf(const QImage& image) {
  return std::make_shared<StdPicture>(image, StdPicture::Bitmap);
}

inline StdPictureRef PictureOf(const Rows& rows) { return PictureOf(ImageOf(rows)); }

inline StdPictureRef Solid(int w, int h, char letter) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Colour(letter));
  return PictureOf(image);
}

// Pins the classic system colours for the life of a test.
class PinnedClassicColours {
 public:
  PinnedClassicColours() : previous_(ReplaceSysColorScheme(ClassicSysColorScheme())) {}
  ~PinnedClassicColours() { ReplaceSysColorScheme(previous_); }
  PinnedClassicColours(const PinnedClassicColours&) = delete;
  PinnedClassicColours& operator=(const PinnedClassicColours&) = delete;

 private:
  SysColorScheme previous_;
};

// A window holding buttons, at run time unless told otherwise, with Tahoma
// 8.25 pt as its font. Buttons start with their defaults.
class DrawingHost : public QWidget {
 public:
  DrawingHost() { ambient.SetFont(StdFont(QStringLiteral("Tahoma"), 8.25)); }

  ButtonEx& AddButton(int width = 81, int height = 25) {
    auto* button = new ButtonEx(this);
    button->SetAmbient(&ambient);
    button->resize(width, height);
    button->InitProperties();
    return *button;
  }

  AmbientProperties ambient;
};

// Pixels of the caption: those in the one colour a test gives the caption.
inline std::vector<QPoint> InkOf(const QImage& image, char colour) {
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Letter(image.pixel(x, y)) == colour) ink.emplace_back(x, y);
    }
  }
  return ink;
}

inline int LeftmostInk(const QImage& image, char colour) {
  int left = image.width();
  for (const QPoint& p : InkOf(image, colour)) left = std::min(left, p.x());
  return left;
}

}  // namespace drawtest

}  // namespace velto
