// Drawing on a control's or picture box's surface through a device context.

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/UserControl.h"

using namespace velto;

namespace {

constexpr COLORREF kRed = 0x000000FF;

class PlainControl : public UserControl {
 public:
  QString ClassId() const override { return QStringLiteral("Test.Plain"); }
  void InitProperties() override {}
  void ReadProperties(PropertyBag&) override {}
  void WriteProperties(PropertyBag&) override {}
};

// The surface's hDC names the surface: taken as a context it is dead, and a
// context opened over the surface's image draws what the surface shows.
void ExpectDrawableOnlyThroughItsImage(DrawingSurface& surface) {
  HDC named = reinterpret_cast<HDC>(surface.hDC());
  EXPECT_EQ(SetPixel(named, 1, 1, kRed), CLR_INVALID);
  EXPECT_EQ(surface.Image().pixel(1, 1), qRgb(192, 192, 192));

  HDC dc = CreateDCForImage(&surface.Image());
  EXPECT_EQ(SetPixel(dc, 1, 1, kRed), kRed);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(surface.Image().pixel(1, 1), qRgb(255, 0, 0));
}

TEST(DrawingSurface, ControlIsDrawnThroughAContextOverItsImage) {
  PlainControl control;
  control.resize(4, 4);
  ExpectDrawableOnlyThroughItsImage(control);
  EXPECT_EQ(control.grab().toImage().pixel(1, 1), qRgb(255, 0, 0));
}

TEST(DrawingSurface, PictureBoxIsDrawnThroughAContextOverItsImage) {
  PictureBox box(0, 0, 60, 60);
  ExpectDrawableOnlyThroughItsImage(box);
}

}  // namespace
