/*
 * Tests how CreateBitmap lays out caller bits and when it refuses, and which kind of bitmap
 * CreateCompatibleBitmap picks for a context. ReadBitmap lends each bitmap to a throwaway memory
 * context so Picture can read its pixels as rows; the tests also check the two-colour flag and
 * image size of the object behind the handle, and delete each bitmap themselves.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// Selects a bitmap into a fresh memory context, reads it, and releases
// both, leaving the bitmap to the caller.
Rows ReadBitmap(HBITMAP bitmap, int width, int height, const Legend& legend) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  Rows rows = Picture(dc, width, height, legend);
  // The old bitmap goes back in before DeleteDC, so the tested bitmap is no longer selected and
  // the caller can still read or delete it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return rows;
}

TEST(CreateBitmap, TwoColourBitsAreRowsPaddedTo16BitsMostSignificantBitLeft) {
  // Each row is padded to 16 bits, two bytes per row: 0xA0 is 1010 0000 and 0x60 is 0110 0000, the
  // leftmost pixel in the top bit.
  const unsigned char bits[] = {0xA0, 0x00, 0x60, 0x00};  // 1010, then 0110
  HBITMAP bitmap = CreateBitmap(4, 2, 1, 1, bits);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->IsMono());
  EXPECT_EQ(ReadBitmap(bitmap, 4, 2, Bits()), (Rows{"1010", "0110"}));
  EXPECT_NE(DeleteObject(bitmap), 0);
}

TEST(CreateBitmap, TwoColourRowsWiderThan16PixelsUseTwoWords) {
  // 17 pixels need two 16-bit words, four bytes per row; 0x80 in the third byte is the top bit of
  // the second word, pixel 16.
  const unsigned char bits[] = {0x00, 0x00, 0x80, 0x00,   // row 0: pixel 16 set
                                0xFF, 0xFF, 0x00, 0x00};  // row 1: pixels 0-15
  HBITMAP bitmap = CreateBitmap(17, 2, 1, 1, bits);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(ReadBitmap(bitmap, 17, 2, Bits()),
            (Rows{"00000000000000001", "11111111111111110"}));
  DeleteObject(bitmap);
}

TEST(CreateBitmap, ColourBitsAreBlueGreenRedUnused) {
  // Four bytes per pixel in blue, green, red, unused order: 0, 0, 255 is red and 255, 0, 0 is
  // blue.
  const unsigned char bits[] = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue
  HBITMAP bitmap = CreateBitmap(2, 1, 1, 32, bits);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_FALSE(bitmap->IsMono());
  EXPECT_EQ(ReadBitmap(bitmap, 2, 1, Colours()), (Rows{"rb"}));
  DeleteObject(bitmap);
}

TEST(CreateBitmap, WithoutBitsStartsBlack) {
  HBITMAP mono = CreateBitmap(3, 1, 1, 1, nullptr);
  HBITMAP colour = CreateBitmap(3, 1, 1, 32, nullptr);
  EXPECT_EQ(ReadBitmap(mono, 3, 1, Bits()), (Rows{"000"}));
  EXPECT_EQ(ReadBitmap(colour, 3, 1, Colours()), (Rows{"kkk"}));
  DeleteObject(mono);
  DeleteObject(colour);
}

TEST(CreateBitmap, ZeroSizeGivesOnePixelTwoColourBitmap) {
  // A zero width gives a 1 x 1 two-colour bitmap even though 32 bits per pixel were asked for.
  HBITMAP bitmap = CreateBitmap(0, 5, 1, 32, nullptr);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->IsMono());
  EXPECT_EQ(bitmap->image.size(), QSize(1, 1));
  DeleteObject(bitmap);
}

struct RefusedBitmap {
  const char* name;
  int width;
  int height;
  UINT planes;
  UINT bitsPerPixel;
};

void PrintTo(const RefusedBitmap& row, std::ostream* os) { *os << row.name; }

class CreateBitmapRefuses : public ::testing::TestWithParam<RefusedBitmap> {};

TEST_P(CreateBitmapRefuses, ReturnsNoHandle) {
  const RefusedBitmap& row = GetParam();
  EXPECT_EQ(CreateBitmap(row.width, row.height, row.planes, row.bitsPerPixel, nullptr), nullptr);
}

// Negative sizes are refused, as are two planes and 8 or 24 bits per pixel; the tests here accept
// one plane at 1 or 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateBitmapRefuses,
    ::testing::Values(RefusedBitmap{"NegativeWidth", -1, 2, 1, 1},
                      RefusedBitmap{"NegativeHeight", 2, -1, 1, 32},
                      RefusedBitmap{"TwoPlanes", 2, 2, 2, 1},
                      RefusedBitmap{"EightBitsPerPixel", 2, 2, 1, 8},
                      RefusedBitmap{"TwentyFourBitsPerPixel", 2, 2, 1, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreateCompatibleBitmap, FreshMemoryContextGivesTwoColour) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A context fresh from CreateCompatibleDC yields a two-colour bitmap of the asked size.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 3);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->IsMono());
  EXPECT_EQ(bitmap->image.size(), QSize(4, 3));
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(CreateCompatibleBitmap, ContextOverColourImageGivesBlackColour) {
  ImageCanvas surface(2, 2, RGB(255, 0, 0));
  // Over a colour image the new bitmap is colour and starts black, not with the surface's red.
  HBITMAP bitmap = CreateCompatibleBitmap(surface.dc(), 3, 2);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_FALSE(bitmap->IsMono());
  EXPECT_EQ(ReadBitmap(bitmap, 3, 2, Colours()), (Rows{"kkk", "kkk"}));
  DeleteObject(bitmap);
}

TEST(CreateCompatibleBitmap, MemoryContextHoldingColourBitmapGivesColour) {
  MemoryCanvas canvas(2, 2, false);
  // The kind follows the bitmap selected into the context: here a colour one, so the result is
  // colour.
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 2, 2);
  EXPECT_FALSE(bitmap->IsMono());
  DeleteObject(bitmap);
}

TEST(CreateCompatibleBitmap, ZeroSizeGivesOnePixelTwoColourBitmap) {
  ImageCanvas surface(2, 2, RGB(0, 0, 0));
  // Zero size gives a 1 x 1 two-colour bitmap even over a colour surface.
  HBITMAP bitmap = CreateCompatibleBitmap(surface.dc(), 0, 0);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->IsMono());
  EXPECT_EQ(bitmap->image.size(), QSize(1, 1));
  DeleteObject(bitmap);
}

TEST(CreateCompatibleBitmap, DeadContextGivesNoHandle) {
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  // A deleted context gives no handle.
  EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), nullptr);
}

}  // namespace
