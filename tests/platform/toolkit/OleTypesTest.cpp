/*
 * Checks conversions between twips, pixels and HIMETRIC at 15 twips per pixel, and how OLE colours
 * become Qt RGB values.
 */
#include <gtest/gtest.h>

#include "common/IntegerRules.h"
#include "platform/toolkit/OleTypes.h"

using namespace velto;

TEST(OleTypes, ExtentOfAStandardButtonInHimetric) {
  // 375 × 2540 / 1440 = 661.46, which rounds to 661. 285 gives 502.71, which rounds to 503.
  EXPECT_EQ(velto::nearest(TwipsToHimetric(375)), 661);
  EXPECT_EQ(velto::nearest(TwipsToHimetric(285)), 503);
}

TEST(OleTypes, FifteenTwipsPerPixel) {
  EXPECT_DOUBLE_EQ(PixelsToTwips(25), 375);
  EXPECT_DOUBLE_EQ(TwipsToPixels(1200), 80);
  EXPECT_EQ(velto::nearest(PixelsToHimetric(16)), 423);
  // 2646 HIMETRIC is 1500.09 twips, just over 100 pixels, hence the tolerance.
  EXPECT_NEAR(HimetricToPixels(2646), 100.0, 0.01);
  EXPECT_NEAR(HimetricToTwips(TwipsToHimetric(1215)), 1215, 1e-9);
}

TEST(OleTypes, ColoursExplicitAndSystem) {
  // An explicit colour keeps red in the low byte.
  EXPECT_EQ(OleColorToRgb(0x00FF0000), qRgb(0, 0, 255));   // blue is the third byte
  EXPECT_EQ(OleColorToRgb(0x000080FF), qRgb(255, 128, 0));
  // A set top bit selects a system colour, whose index is in the low byte.
  EXPECT_EQ(OleColorToRgb(0x8000000F), qRgb(192, 192, 192));  // button face
  EXPECT_EQ(OleColorToRgb(0x80000012), qRgb(0, 0, 0));        // button text
  EXPECT_EQ(OleColorToRgb(0x8000000D), qRgb(0, 0, 128));      // highlight
  EXPECT_EQ(OleColorToRgb(0x80000011), qRgb(128, 128, 128));  // grey text
}
