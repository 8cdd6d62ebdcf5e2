/*
 * Tests BitBlt on memory canvases, each made with a width, a height and a flag that is true for a
 * two-colour bitmap, painted from rows of legend letters or bits and read back with Picture. The
 * suites cover SRCCOPY, NOTSRCCOPY, SRCAND and SRCINVERT on single colour pixels, on bits, and
 * across the two kinds: colour to two-colour turns pixels of the source background colour into 1,
 * and two-colour to colour maps 0 to the destination text colour and 1 to its background. Further
 * cases check clipping to both bitmaps, overlapping copies, contexts over images and two failures.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// Colour to colour: each raster operation on one pair of pixels.
struct ColourRop {
  const char* name;
  DWORD rop;
  COLORREF destination;
  COLORREF source;
  COLORREF expected;
};

void PrintTo(const ColourRop& row, std::ostream* os) { *os << row.name; }

class BitBltColourToColour : public ::testing::TestWithParam<ColourRop> {};

// One pixel each: destination and source colours are set, combined by the row's operation, and the
// result read back.
TEST_P(BitBltColourToColour, CombinesSourceAndDestination) {
  const ColourRop& row = GetParam();
  MemoryCanvas destination(1, 1, false);
  MemoryCanvas source(1, 1, false);
  SetPixel(destination.dc(), 0, 0, row.destination);
  SetPixel(source.dc(), 0, 0, row.source);
  EXPECT_NE(BitBlt(destination.dc(), 0, 0, 1, 1, source.dc(), 0, 0, row.rop), 0);
  EXPECT_EQ(GetPixel(destination.dc(), 0, 0), row.expected);
}

// Each channel mixes set and clear bits: SRCAND gives 0x12&0xF0=0x10, 0x34&0x0F=0x04,
// 0x56&0x3C=0x14, and SRCINVERT gives 0x12^0xF0=0xE2, 0x34^0x0F=0x3B, 0x56^0x3C=0x6A.
constexpr COLORREF kDestination = RGB(0x12, 0x34, 0x56);
constexpr COLORREF kSource = RGB(0xF0, 0x0F, 0x3C);

// NOTSRCCOPY inverts each source channel, so 0xF0, 0x0F, 0x3C become 0x0F, 0xF0, 0xC3; white and
// black sources check that AND with all ones and XOR with zero keep the destination.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltColourToColour,
    ::testing::Values(
        ColourRop{"SrcCopyTakesSource", SRCCOPY, kDestination, kSource, kSource},
        ColourRop{"NotSrcCopyTakesInvertedSource", NOTSRCCOPY, kDestination, kSource,
                  RGB(0x0F, 0xF0, 0xC3)},
        ColourRop{"SrcAndAndsChannels", SRCAND, kDestination, kSource, RGB(0x10, 0x04, 0x14)},
        ColourRop{"SrcInvertXorsChannels", SRCINVERT, kDestination, kSource,
                  RGB(0xE2, 0x3B, 0x6A)},
        ColourRop{"SrcAndWithWhiteKeepsDestination", SRCAND, kDestination, RGB(255, 255, 255),
                  kDestination},
        ColourRop{"SrcAndWithBlackGivesBlack", SRCAND, kDestination, RGB(0, 0, 0), RGB(0, 0, 0)},
        ColourRop{"SrcInvertWithBlackKeepsDestination", SRCINVERT, kDestination, RGB(0, 0, 0),
                  kDestination},
        ColourRop{"NotSrcCopyOfWhiteIsBlack", NOTSRCCOPY, kDestination, RGB(255, 255, 255),
                  RGB(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Two-colour to two-colour: destination 0011 and source 0101 cover every
// pair of bits.
struct MonoRop {
  const char* name;
  DWORD rop;
  const char* expected;
};

void PrintTo(const MonoRop& row, std::ostream* os) { *os << row.name; }

class BitBltTwoColourToTwoColour : public ::testing::TestWithParam<MonoRop> {};

// Destination 0011 and source 0101 give SRCAND 0001, SRCINVERT 0110 and NOTSRCCOPY 1010, the
// source inverted.
TEST_P(BitBltTwoColourToTwoColour, CombinesBits) {
  const MonoRop& row = GetParam();
  MemoryCanvas destination(4, 1, true);
  MemoryCanvas source(4, 1, true);
  Paint(destination.dc(), {"0011"}, Bits());
  Paint(source.dc(), {"0101"}, Bits());
  EXPECT_NE(BitBlt(destination.dc(), 0, 0, 4, 1, source.dc(), 0, 0, row.rop), 0);
  EXPECT_EQ(Picture(destination.dc(), 4, 1, Bits()), (Rows{row.expected}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BitBltTwoColourToTwoColour,
                         ::testing::Values(MonoRop{"SrcCopy", SRCCOPY, "0101"},
                                           MonoRop{"NotSrcCopy", NOTSRCCOPY, "1010"},
                                           MonoRop{"SrcAnd", SRCAND, "0001"},
                                           MonoRop{"SrcInvert", SRCINVERT, "0110"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Colour to two-colour: the source's background colour decides what is 1.
struct ToMono {
  const char* name;
  COLORREF sourceBackground;
  DWORD rop;
  const char* expected;
};

void PrintTo(const ToMono& row, std::ostream* os) { *os << row.name; }

class BitBltColourToTwoColour : public ::testing::TestWithParam<ToMono> {};

TEST_P(BitBltColourToTwoColour, SourceBackgroundBecomesWhite) {
  // Held for the whole test, since one row names a system colour rather than an RGB value.
  PinnedSysColors classic;
  const ToMono& row = GetParam();
  MemoryCanvas destination(5, 1, true);
  MemoryCanvas source(5, 1, false);
  Paint(destination.dc(), {"00110"}, Bits());
  Paint(source.dc(), {"rgbkf"});
  // Source pixels equal to this colour become 1 and all others 0, so a colour found in no pixel
  // gives an all-zero mask.
  SetBkColor(source.dc(), row.sourceBackground);
  SetTextColor(source.dc(), RGB(0, 255, 0));  // plays no part
  EXPECT_NE(BitBlt(destination.dc(), 0, 0, 5, 1, source.dc(), 0, 0, row.rop), 0);
  EXPECT_EQ(Picture(destination.dc(), 5, 1, Bits()), (Rows{row.expected}));
}

// With a red background only the 'r' pixel matches, giving 10000; NOTSRCCOPY with blue inverts
// 00100 to 11011; SRCAND with black ANDs 00010 into the destination 00110, leaving 00010;
// SRCINVERT with red XORs 10000 into it, giving 10110.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltColourToTwoColour,
    ::testing::Values(ToMono{"RedBackground", RGB(255, 0, 0), SRCCOPY, "10000"},
                      ToMono{"GreenBackground", RGB(0, 255, 0), SRCCOPY, "01000"},
                      ToMono{"BlackBackground", RGB(0, 0, 0), SRCCOPY, "00010"},
                      ToMono{"AbsentColourGivesAllBlack", RGB(1, 2, 3), SRCCOPY, "00000"},
                      ToMono{"SystemColourButtonFace", 0x8000000F, SRCCOPY, "00001"},
                      ToMono{"NotSrcCopyGivesInverseMask", RGB(0, 0, 255), NOTSRCCOPY, "11011"},
                      ToMono{"SrcAndWithConvertedSource", RGB(0, 0, 0), SRCAND, "00010"},
                      ToMono{"SrcInvertWithConvertedSource", RGB(255, 0, 0), SRCINVERT, "10110"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two-colour to colour: the destination's text and background colours.
struct FromMono {
  const char* name;
  COLORREF text;
  COLORREF background;
  DWORD rop;
  const char* expected;
};

void PrintTo(const FromMono& row, std::ostream* os) { *os << row.name; }

class BitBltTwoColourToColour : public ::testing::TestWithParam<FromMono> {};

TEST_P(BitBltTwoColourToColour, ZeroTakesTextColourOneTakesBackground) {
  PinnedSysColors classic;
  const FromMono& row = GetParam();
  MemoryCanvas destination(2, 1, false);
  MemoryCanvas source(2, 1, true);
  // Starts yellow so the SRCAND and SRCINVERT rows show how the mapped colours combine with what
  // is already there.
  Paint(destination.dc(), {"yy"});
  Paint(source.dc(), {"01"}, Bits());
  SetTextColor(destination.dc(), row.text);
  SetBkColor(destination.dc(), row.background);
  SetTextColor(source.dc(), RGB(0, 255, 0));  // the source's colours play no part
  SetBkColor(source.dc(), RGB(0, 255, 0));
  EXPECT_NE(BitBlt(destination.dc(), 0, 0, 2, 1, source.dc(), 0, 0, row.rop), 0);
  EXPECT_EQ(Picture(destination.dc(), 2, 1), (Rows{row.expected}));
}

// SRCAND with black and white: bit 0 gives black AND yellow, black, and bit 1 white AND yellow,
// yellow, hence "ky"; SRCINVERT gives black XOR yellow, yellow, and white XOR yellow, blue, hence
// "yb".
INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltTwoColourToColour,
    ::testing::Values(
        FromMono{"RedTextBlueBackground", RGB(255, 0, 0), RGB(0, 0, 255), SRCCOPY, "rb"},
        FromMono{"FreshContextColoursGiveBlackAndWhite", RGB(0, 0, 0), RGB(255, 255, 255),
                 SRCCOPY, "kw"},
        FromMono{"SystemColoursButtonTextAndFace", 0x80000012, 0x8000000F, SRCCOPY, "kf"},
        FromMono{"SrcAndWithBlackAndWhiteCutsOutZeroBits", RGB(0, 0, 0), RGB(255, 255, 255),
                 SRCAND, "ky"},
        FromMono{"SrcInvertWithBlackAndWhiteInvertsOneBits", RGB(0, 0, 0), RGB(255, 255, 255),
                 SRCINVERT, "yb"},
        FromMono{"NotSrcCopySwapsTheColours", RGB(0, 0, 0), RGB(255, 255, 255), NOTSRCCOPY,
                 "wk"}),
    [](const auto& info) { return std::string(info.param.name); });

// Clipping: a 3 x 3 source "rgb/cmy/wkf" copied onto a 4 x 4 destination
// of '.' from various places.
struct Clipped {
  const char* name;
  int x;
  int y;
  int width;
  int height;
  int xSrc;
  int ySrc;
  Rows expected;
};

void PrintTo(const Clipped& row, std::ostream* os) { *os << row.name; }

class BitBltClipping : public ::testing::TestWithParam<Clipped> {};

TEST_P(BitBltClipping, TransfersOnlyPixelsInsideBothBitmaps) {
  const Clipped& row = GetParam();
  MemoryCanvas destination(4, 4, false);
  MemoryCanvas source(3, 3, false);
  Paint(destination.dc(), {"....", "....", "....", "...."});
  Paint(source.dc(), {"rgb", "cmy", "wkf"});
  EXPECT_NE(BitBlt(destination.dc(), row.x, row.y, row.width, row.height, source.dc(), row.xSrc,
                   row.ySrc, SRCCOPY),
            0);
  EXPECT_EQ(Picture(destination.dc(), 4, 4), row.expected);
}

// Pixels falling outside either bitmap are skipped, not painted: at x=-1, y=-2 destination (0,0)
// takes source (1,2), the 'k' of "wkf"; with the source at (-1,-1) destination (1,1) takes source
// (0,0), 'r', and places that would come from outside the source stay '.'. Zero width and negative
// height succeed yet change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitBltClipping,
    ::testing::Values(
        Clipped{"WholeSourceAtOrigin", 0, 0, 3, 3, 0, 0, {"rgb.", "cmy.", "wkf.", "...."}},
        Clipped{"PartOfSourceToMiddle", 1, 2, 2, 2, 1, 1, {"....", "....", ".my.", ".kf."}},
        Clipped{"DestinationPastRightAndBottom", 2, 2, 3, 3, 0, 0, {"....", "....", "..rg", "..cm"}},
        Clipped{"DestinationLeftOfAndAboveOrigin", -1, -2, 3, 3, 0, 0, {"kf..", "....", "....", "...."}},
        Clipped{"SourceRectPastSourceEdge", 0, 0, 4, 4, 1, 1, {"my..", "kf..", "....", "...."}},
        Clipped{"SourceRectBeforeSourceOrigin", 0, 0, 3, 3, -1, -1, {"....", ".rg.", ".cm.", "...."}},
        Clipped{"EntirelyOutside", 5, 0, 3, 3, 0, 0, {"....", "....", "....", "...."}},
        Clipped{"ZeroWidth", 0, 0, 0, 3, 0, 0, {"....", "....", "....", "...."}},
        Clipped{"NegativeHeight", 0, 0, 3, -3, 0, 0, {"....", "....", "....", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitBlt, OverlappingTransferWithinOneBitmapReadsTheOriginalPixels) {
  MemoryCanvas canvas(4, 1, false);
  Paint(canvas.dc(), {"rgb."});
  // Copying "rgb" one pixel right within the same bitmap must read the pixels as they were: a
  // pixel-by-pixel copy from the left would give "rrrr" instead of "rrgb".
  EXPECT_NE(BitBlt(canvas.dc(), 1, 0, 3, 1, canvas.dc(), 0, 0, SRCCOPY), 0);
  EXPECT_EQ(Picture(canvas.dc(), 4, 1), (Rows{"rrgb"}));
}

TEST(BitBlt, BetweenContextsOverImages) {
  // ImageCanvas takes a width, a height and a fill colour; here one blue pixel goes onto the right
  // half of a red surface.
  ImageCanvas surface(2, 1, RGB(255, 0, 0));
  ImageCanvas picture(2, 1, RGB(0, 0, 255));
  EXPECT_NE(BitBlt(surface.dc(), 1, 0, 1, 1, picture.dc(), 0, 0, SRCCOPY), 0);
  EXPECT_EQ(Picture(surface.dc(), 2, 1), (Rows{"rb"}));
}

TEST(BitBlt, OtherRasterOperationFails) {
  MemoryCanvas destination(1, 1, false);
  MemoryCanvas source(1, 1, false);
  SetPixel(destination.dc(), 0, 0, RGB(255, 0, 0));
  // A raster code none of the other rows use; the call returns 0 and the red pixel is left as it
  // was.
  EXPECT_EQ(BitBlt(destination.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 0x00550009), 0);
  EXPECT_EQ(GetPixel(destination.dc(), 0, 0), RGB(255, 0, 0));
}

TEST(BitBlt, DeadSourceFails) {
  MemoryCanvas destination(1, 1, false);
  HDC source = CreateCompatibleDC(nullptr);
  // The source context is deleted before use, so the call has no live source and returns 0.
  DeleteDC(source);
  EXPECT_EQ(BitBlt(destination.dc(), 0, 0, 1, 1, source, 0, 0, SRCCOPY), 0);
}

}  // namespace
