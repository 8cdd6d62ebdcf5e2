/*
 * Pixel tests for DrawFocusRect, run on small memory canvases from GdiTestSupport. Each canvas is
 * painted with SetPixel from rows of letters and read back with Picture, so every expected result
 * reads like the image. On white, the outline pixels whose x + y is even turn black and the rest
 * stay white. Other tests check that the inversion gives each colour's complement and undoes
 * itself when drawn twice, that it ignores the text and background colours, that it flips bits on
 * a two-colour bitmap, and that a null rectangle is refused.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// One parameterised case: the rectangle to outline and the expected letters. The pattern is fixed
// by canvas coordinates, not by the corner of the rectangle.
struct FocusCase {
  const char* name;
  RECT rect;
  Rows expected;  // a 6 x 4 white canvas
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const FocusCase& row, std::ostream* os) { *os << row.name; }

class DrawFocusRectOnWhite : public ::testing::TestWithParam<FocusCase> {};

// Worked example for the whole canvas {0,0,6,4}: row 1 shows only x = 5, because 5 + 1 is even and
// the left edge pixel at x = 0 has odd 0 + 1. A one-row or one-column rectangle must not invert
// its pixels twice, or they would come back white.
TEST_P(DrawFocusRectOnWhite, InvertsEveryOtherOutlinePixel) {
  const FocusCase& row = GetParam();
  MemoryCanvas canvas(6, 4, false);
  Paint(canvas.dc(), Rows(4, "wwwwww"));
  EXPECT_NE(DrawFocusRect(canvas.dc(), &row.rect), 0);
  EXPECT_EQ(Picture(canvas.dc(), 6, 4), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFocusRectOnWhite,
    ::testing::Values(
        FocusCase{"WholeCanvasDotsWhereXPlusYIsEven",
                  {0, 0, 6, 4},
                  {"kwkwkw", "wwwwwk", "kwwwww", "wkwkwk"}},
        FocusCase{"InsetRectangleKeepsThePatternOfTheContext",
                  {1, 1, 5, 3},
                  {"wwwwww", "wkwkww", "wwkwkw", "wwwwww"}},
        FocusCase{"OneRowHighTouchesEachPixelOnce", {0, 1, 5, 2}, {"wwwwww", "wkwkww", "wwwwww", "wwwwww"}},
        FocusCase{"OneColumnWideTouchesEachPixelOnce", {2, 0, 3, 4}, {"wwkwww", "wwwwww", "wwkwww", "wwwwww"}},
        FocusCase{"PartlyOutsideIsClipped", {-2, -1, 3, 3}, {"wwkwww", "wwwwww", "kwkwww", "wwwwww"}},
        FocusCase{"EmptyDrawsNothing", {3, 1, 3, 3}, {"wwwwww", "wwwwww", "wwwwww", "wwwwww"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Red at (0,0) sits where x + y is even, so it is inverted to RGB(0,255,255). The grey at (1,0)
// has odd x + y and must stay at 192.
TEST(DrawFocusRect, InvertsColoursToTheirComplement) {
  MemoryCanvas canvas(2, 1, false);
  Paint(canvas.dc(), {"rf"});
  RECT rect{0, 0, 2, 1};
  DrawFocusRect(canvas.dc(), &rect);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(0, 255, 255));
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(192, 192, 192));
}

// The inversion is its own inverse, so the second call over the same rectangle restores every
// colour painted on this mixed canvas.
TEST(DrawFocusRect, TwiceRestoresThePixels) {
  MemoryCanvas canvas(7, 5, false);
  const Rows before = {"rgbkwfs", "snfrgby", "cmykwrg", "bgrsfnk", "wkyfcmr"};
  Paint(canvas.dc(), before);
  RECT rect{1, 0, 7, 4};
  DrawFocusRect(canvas.dc(), &rect);
  EXPECT_NE(Picture(canvas.dc(), 7, 5), before);
  DrawFocusRect(canvas.dc(), &rect);
  EXPECT_EQ(Picture(canvas.dc(), 7, 5), before);
}

TEST(DrawFocusRect, IgnoresTheContextColours) {
  MemoryCanvas canvas(2, 1, false);
  Paint(canvas.dc(), {"ww"});
  SetTextColor(canvas.dc(), RGB(255, 0, 0));
  SetBkColor(canvas.dc(), RGB(0, 0, 255));
  RECT rect{0, 0, 2, 1};
  DrawFocusRect(canvas.dc(), &rect);
  EXPECT_EQ(Picture(canvas.dc(), 2, 1), (Rows{"kw"}));
}

// Bits "0011" become "1001": the inverted positions x = 0 and x = 2 flip, and x = 1 and x = 3 keep
// their bits.
TEST(DrawFocusRect, OnTwoColourBitmapFlipsBits) {
  MemoryCanvas canvas(4, 1, true);
  Paint(canvas.dc(), {"0011"}, Bits());
  RECT rect{0, 0, 4, 1};
  DrawFocusRect(canvas.dc(), &rect);
  EXPECT_EQ(Picture(canvas.dc(), 4, 1, Bits()), (Rows{"1001"}));
}

TEST(DrawFocusRect, NoRectangleFails) {
  MemoryCanvas canvas(2, 2, false);
  EXPECT_EQ(DrawFocusRect(canvas.dc(), nullptr), 0);
}

}  // namespace
