/*
 * Tests for the font layer. FontPixelSize turns points into pixels at 96 dpi. CreateFontForPoints
 * makes an HFONT whose ascent, descent and charset the tests read directly. ToQFont and ToFontText
 * convert an HFONT for Qt drawing, and GetTextExtentPoint32A measures text in the font selected
 * into an ImageCanvas. The FontsTest fixture deletes every font it makes once the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QFontInfo>
#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

struct PointSize {
  const char* name;
  double points;
  int pixels;
};

void PrintTo(const PointSize& row, std::ostream* os) { *os << row.name; }

class FontPixelSizeAt96Dpi : public ::testing::TestWithParam<PointSize> {};

// Pixels are points × 96 / 72, rounded half to even: 8.0 gives 10.67, so 11; 10.875 gives 14.5, so
// 14; 11.625 gives 15.5, so 16. A result of zero or below, and NaN, become 1. Anything above 1638
// points stops at 2184 pixels, including infinity.
TEST_P(FontPixelSizeAt96Dpi, ConvertsPointsToPixels) {
  EXPECT_EQ(FontPixelSize(GetParam().points), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontPixelSizeAt96Dpi,
                         ::testing::Values(PointSize{"Tahoma8Point25Is11", 8.25, 11},
                                           PointSize{"EightPointIs11", 8.0, 11},
                                           PointSize{"NinePoint75Is13", 9.75, 13},
                                           PointSize{"TwelvePointIs16", 12.0, 16},
                                           PointSize{"HalfPixelDownToEven", 10.875, 14},
                                           PointSize{"HalfPixelUpToEven", 11.625, 16},
                                           PointSize{"ZeroIsOnePixel", 0.0, 1},
                                           PointSize{"NegativeIsOnePixel", -12.0, 1},
                                           PointSize{"NotANumberIsOnePixel", std::nan(""), 1},
                                           PointSize{"TheLimitOf1638Is2184", 1638.0, 2184},
                                           PointSize{"FiveThousandStopsAtTheLimit", 5000.0, 2184},
                                           PointSize{"TenBillionStopsAtTheLimit", 1e10, 2184},
                                           PointSize{"InfinityStopsAtTheLimit", HUGE_VAL, 2184}),
                         [](const auto& info) { return std::string(info.param.name); });

// Owns the fonts handed out by Make and deletes them in its destructor, so a test must not delete
// a font it got from Make.
class FontsTest : public ::testing::Test {
 protected:
  ~FontsTest() override {
    for (HFONT font : made_) DeleteObject(font);
  }
  HFONT Make(const char* face, double points, int weight = FW_NORMAL, bool italic = false,
             bool underline = false, bool strikeOut = false, int charSet = ANSI_CHARSET) {
    HFONT font = CreateFontForPoints(face, points, weight, italic, underline, strikeOut, charSet);
    made_.push_back(font);
    return font;
  }

 private:
  std::vector<HFONT> made_;
};

TEST_F(FontsTest, TahomaComesFromTheWindowFonts) {
  HFONT font = Make("Tahoma", 8.25);
  const QFontInfo info(ToQFont(font));
  EXPECT_EQ(info.family(), "Tahoma");
  EXPECT_EQ(info.pixelSize(), 11);
}

// 11 + 2 is the 13-pixel line height that the text-extent tests expect as cy.
TEST_F(FontsTest, TahomaLineIsWindowsAscentPlusDescent) {
  HFONT font = Make("Tahoma", 8.25);
  EXPECT_EQ(font->ascent, 11);
  EXPECT_EQ(font->descent, 2);
}

TEST_F(FontsTest, TextExtentHeightIsTheLineHeight) {
  HFONT font = Make("Tahoma", 8.25);
  ImageCanvas canvas(1, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  SIZE size{};
  EXPECT_NE(GetTextExtentPoint32A(canvas.dc(), "Split", 5, &size), 0);
  EXPECT_EQ(size.cy, 13);
  EXPECT_GT(size.cx, 0);
  SelectObject(canvas.dc(), old);
}

// The '&' counts as a character when measuring, so callers that draw prefix text strip it before
// centring (as DrawFace in GdiLook does).
TEST_F(FontsTest, TextExtentCountsTheAmpersand) {
  HFONT font = Make("Tahoma", 8.25);
  ImageCanvas canvas(1, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  SIZE plain{};
  SIZE marked{};
  GetTextExtentPoint32A(canvas.dc(), "Split", 5, &plain);
  GetTextExtentPoint32A(canvas.dc(), "&Split", 6, &marked);
  EXPECT_GT(marked.cx, plain.cx);
  SelectObject(canvas.dc(), old);
}

// The size starts at {5, 5}, so the test shows that both fields are written even for an empty
// string.
TEST_F(FontsTest, TextExtentOfNothingIsZeroWideAndALineHigh) {
  HFONT font = Make("Tahoma", 8.25);
  ImageCanvas canvas(1, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  SIZE size{5, 5};
  EXPECT_NE(GetTextExtentPoint32A(canvas.dc(), "", 0, &size), 0);
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 13);
  SelectObject(canvas.dc(), old);
}

// No font is selected here; the negative count alone makes the call return 0.
TEST_F(FontsTest, TextExtentRefusesNegativeCount) {
  ImageCanvas canvas(1, 1, RGB(0, 0, 0));
  SIZE size{};
  EXPECT_EQ(GetTextExtentPoint32A(canvas.dc(), "a", -1, &size), 0);
}

TEST_F(FontsTest, BoldTahomaIsBold) {
  const QFontInfo info(ToQFont(Make("Tahoma", 8.25, FW_BOLD)));
  EXPECT_EQ(info.family(), "Tahoma");
  EXPECT_TRUE(info.bold());
}

TEST_F(FontsTest, WeightZeroIsNormal) {
  EXPECT_EQ(ToQFont(Make("Tahoma", 8.25, FW_DONTCARE)).weight(), QFont::Normal);
}

TEST_F(FontsTest, StyleAttributesAreCarried) {
  const QFont font = ToQFont(Make("Tahoma", 8.25, FW_NORMAL, true, true, true));
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
}

TEST_F(FontsTest, DrawnWithoutAntialiasing) {
  EXPECT_TRUE(ToQFont(Make("Tahoma", 8.25)).styleStrategy() & QFont::NoAntialias);
}

// A SYMBOL_CHARSET font is drawn in DejaVu Sans but keeps its charset, and ToFontText uses that
// charset to remap text, as the next test shows with code 172 becoming U+2190.
TEST_F(FontsTest, SymbolCharsetDrawsInAUnicodeFace) {
  HFONT font = Make("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  EXPECT_EQ(QFontInfo(ToQFont(font)).family(), "DejaVu Sans");
  EXPECT_EQ(font->charSet, SYMBOL_CHARSET);
}

TEST_F(FontsTest, SymbolCharsetTextIsMapped) {
  HFONT font = Make("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  EXPECT_EQ(ToFontText(font, QString(QChar(172))), QString(QChar(0x2190)));
}

TEST_F(FontsTest, AnsiTextIsNotMapped) {
  HFONT font = Make("Tahoma", 8.25);
  EXPECT_EQ(ToFontText(font, QString(QChar(172))), QString(QChar(172)));
}

// The stock system font is shared and is not deleted here.
TEST_F(FontsTest, SystemFontIsTheBoldSystemFace) {
  auto* system = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  const QFontInfo info(ToQFont(system));
  EXPECT_EQ(info.family(), "System");
  EXPECT_EQ(system->ascent + system->descent, 16);
}

// Made without Make, so that the fixture does not delete it a second time. After deletion the
// handle gives a default QFont and text passes through unchanged.
TEST_F(FontsTest, DeadFontGivesDefaultsAndUnmappedText) {
  HFONT font = CreateFontForPoints("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  DeleteObject(font);
  EXPECT_EQ(ToQFont(font), QFont());
  EXPECT_EQ(ToFontText(font, QString(QChar(172))), QString(QChar(172)));
}

}  // namespace
