/*
 * Checks DrawStateA drawing text. It covers plain and ampersand-prefix text, underlines, the
 * disabled emboss, right alignment in a box, box and canvas clipping, an explicit length,
 * Symbol-font text and drawing on a two-colour bitmap. The fixture's Draw renders one call on a
 * fresh 64 x 20 image canvas in Tahoma 8.25 with the classic scheme pinned. It keeps the call's
 * return in result and hands back a copy of the pixels. Glyph pixels depend on the font, so most
 * tests compare one drawing against another drawing or a measured advance rather than a fixed
 * picture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);

// Arguments of one Draw call. A width and height of 0 give no box. A length of 0 draws the whole
// string, as LengthCountsCharacters shows by matching a length-5 call with a default one.
struct Call {
  int x = 2;
  int y = 2;
  int width = 0;
  int height = 0;
  WPARAM length = 0;
  COLORREF text = RGB(0, 0, 0);
  COLORREF background = kWhite;
};

// Builds an opaque QRgb from a COLORREF for comparing with QImage::pixel.
QRgb Rgb(COLORREF colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// Pixels of image that differ from the background colour.
std::set<std::pair<int, int>> Ink(const QImage& image, COLORREF background) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Any difference counts, so blended edge pixels of a glyph are ink too.
      if (image.pixel(x, y) != Rgb(background)) ink.insert({x, y});
    }
  }
  return ink;
}

class DrawStateTest : public ::testing::Test {
 protected:
  // The font is deleted only after each Draw has selected it out again; a font that is still
  // selected would not be deleted.
  ~DrawStateTest() override { DeleteObject(tahoma_); }

  // Draws on a fresh 64 x 20 canvas in Tahoma 8.25 (or font) and returns
  // what the canvas shows.
  QImage Draw(const char* text, UINT flags, Call call = {}, HFONT font = nullptr) {
    // A fresh canvas per call, filled with the call's background, so nothing carries over between
    // calls.
    ImageCanvas canvas(64, 20, call.background);
    HGDIOBJ old = SelectObject(canvas.dc(), font != nullptr ? font : tahoma_);
    SetTextColor(canvas.dc(), call.text);
    result = DrawStateA(canvas.dc(), nullptr, nullptr, text, call.length, call.x, call.y,
                        call.width, call.height, flags);
    // The old font goes back before the canvas is destroyed, leaving tahoma_ free to select again
    // and to delete.
    SelectObject(canvas.dc(), old);
    // A deep copy, so the returned image shares no pixels with the canvas being destroyed.
    return canvas.image().copy();
  }

  // Width in pixels of text in tahoma_, used to place expected ink and underlines.
  int Advance(const char* text) {
    ImageCanvas canvas(1, 1, kWhite);
    HGDIOBJ old = SelectObject(canvas.dc(), tahoma_);
    SIZE size{};
    GetTextExtentPoint32A(canvas.dc(), text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(canvas.dc(), old);
    return size.cx;
  }

  // Members start in declaration order, so the classic scheme is pinned before the font is made. A
  // test can pin another scheme inside its body.
  PinnedSysColors classic_;
  HFONT tahoma_ = CreateFontForPoints("Tahoma", 8.25, FW_NORMAL, false, false, false, ANSI_CHARSET);
  BOOL result = 0;
};

TEST_F(DrawStateTest, TextIsDrawnInTheTextColourInsideItsExtent) {
  Call call;
  call.x = 3;
  call.y = 4;
  call.text = RGB(255, 0, 0);
  const QImage image = Draw("Split", DST_TEXT, call);
  EXPECT_NE(result, 0);
  const auto ink = Ink(image, kWhite);
  ASSERT_FALSE(ink.empty());
  // Every ink pixel is exactly the text colour, so glyphs have no blended edges against white.
  for (const auto& [x, y] : ink) {
    EXPECT_EQ(image.pixel(x, y), qRgb(255, 0, 0));
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 3 + Advance("Split"));
    EXPECT_GE(y, 4);
    EXPECT_LT(y, 4 + 13);
  }
}

TEST_F(DrawStateTest, PositionIsTheTopLeftCorner) {
  Call here;
  Call there;
  there.x = 7;
  there.y = 5;
  const QImage moved = Draw("Split", DST_TEXT, there);
  const QImage original = Draw("Split", DST_TEXT, here);
  std::set<std::pair<int, int>> shifted;
  // Moving from (2, 2) to (7, 5) shifts every ink pixel by (5, 3), so x and y give the top-left
  // corner of the drawing.
  for (const auto& [x, y] : Ink(original, kWhite)) shifted.insert({x + 5, y + 3});
  EXPECT_EQ(Ink(moved, kWhite), shifted);
}

// Only the part of the text that lands on the canvas is rendered; what
// shows must be exactly the on-canvas part of the whole text.
struct ClipRow {
  const char* name;
  int x;
  int y;
  UINT flags;
};

void PrintTo(const ClipRow& row, std::ostream* os) { *os << row.name; }

class DrawStateClipped : public DrawStateTest, public ::testing::WithParamInterface<ClipRow> {};

TEST_P(DrawStateClipped, ShowsTheOnCanvasPartOfTheWholeText) {
  const ClipRow& row = GetParam();
  Call whole;
  whole.x = 30;
  whole.y = 6;
  whole.background = kFace;
  Call cut = whole;
  cut.x = row.x;
  cut.y = row.y;
  const QImage full = Draw("&Split Join", row.flags, whole);
  const QImage clipped = Draw("&Split Join", row.flags, cut);
  // The offset between the two positions maps each clipped pixel to its place in the full drawing.
  // LeftOffTheCanvas puts x at -9, so dx = 39 and clipped (0, y) must equal full (39, y). Pixels
  // whose counterpart falls off the full canvas are skipped.
  const int dx = whole.x - row.x;
  const int dy = whole.y - row.y;
  ASSERT_FALSE(Ink(clipped, kFace).empty());
  for (int y = 0; y < clipped.height(); ++y) {
    for (int x = 0; x < clipped.width(); ++x) {
      const int fx = x + dx;
      const int fy = y + dy;
      if (fx >= full.width() || fy >= full.height()) continue;
      ASSERT_EQ(clipped.pixel(x, y), full.pixel(fx, fy)) << "at " << x << ", " << y;
    }
  }
}

// The disabled rows also clip the highlight copy drawn one pixel down and right; at (-1, -1) that
// copy starts at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStateClipped,
    ::testing::Values(ClipRow{"LeftOffTheCanvas", -9, 6, DST_PREFIXTEXT},
                      ClipRow{"TopOffTheCanvas", 30, -4, DST_PREFIXTEXT},
                      ClipRow{"DisabledEmbossAtTheCorner", -9, -4, DST_PREFIXTEXT | DSS_DISABLED},
                      ClipRow{"DisabledOnePixelOffBothEdges", -1, -1, DST_PREFIXTEXT | DSS_DISABLED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawStateTest, TextAtTheFarEndsOfTheIntegersDrawsNothingAndSucceeds) {
  // Each position sits at an int limit, where adding the text's extent or the highlight's
  // one-pixel offset goes past the range. The call must still succeed and leave the canvas blank.
  for (const auto& [x, y] : {std::pair{2147483647, 2}, std::pair{-2147483647 - 1, 2},
                             std::pair{2, 2147483647}, std::pair{2, -2147483647 - 1}}) {
    Call call;
    call.x = x;
    call.y = y;
    EXPECT_TRUE(Ink(Draw("Split", DST_PREFIXTEXT | DSS_DISABLED, call), kWhite).empty()) << x << ", " << y;
    EXPECT_NE(result, 0);
  }
}

TEST_F(DrawStateTest, SystemTextColourIsLookedUp) {
  Call call;
  // With classic pinned by the fixture, this high-bit text colour draws in (0, 0, 128).
  call.text = 0x8000000D;
  const QImage image = Draw("Split", DST_TEXT, call);
  for (const auto& [x, y] : Ink(image, kWhite)) EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 128));
}

struct SamePixels {
  const char* name;
  const char* prefixed;  // drawn with DST_PREFIXTEXT
  const char* plain;     // drawn with DST_TEXT
};

void PrintTo(const SamePixels& row, std::ostream* os) { *os << row.name; }

class DrawStatePrefixShowsAsPlain : public DrawStateTest,
                                    public ::testing::WithParamInterface<SamePixels> {};

TEST_P(DrawStatePrefixShowsAsPlain, PixelsMatchThePlainText) {
  // Whole images must match, so the prefix form draws no underline or extra characters: "A&&B"
  // shows "A&B", and a lone trailing ampersand vanishes.
  EXPECT_EQ(Draw(GetParam().prefixed, DST_PREFIXTEXT), Draw(GetParam().plain, DST_TEXT));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStatePrefixShowsAsPlain,
    ::testing::Values(SamePixels{"DoubleAmpersandShowsOne", "A&&B", "A&B"},
                      SamePixels{"TrailingLoneAmpersandIsDropped", "Total&", "Total"},
                      SamePixels{"TextWithoutAmpersandUnchanged", "Split", "Split"},
                      SamePixels{"PairAloneShowsOneAmpersand", "&&", "&"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Underline {
  const char* name;
  const char* prefixed;
  const char* plain;
  const char* before;     // the text left of the underlined character
  const char* character;  // the underlined character
};

void PrintTo(const Underline& row, std::ostream* os) { *os << row.name; }

class DrawStatePrefixUnderlines : public DrawStateTest,
                                  public ::testing::WithParamInterface<Underline> {};

TEST_P(DrawStatePrefixUnderlines, OneRowUnderTheMarkedCharacter) {
  const Underline& row = GetParam();
  Call call;
  call.text = RGB(0, 0, 255);
  const QImage marked = Draw(row.prefixed, DST_PREFIXTEXT, call);
  const QImage plain = Draw(row.plain, DST_TEXT, call);
  std::set<int> rows;
  std::set<int> columns;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      // Only pixels that differ from the plain drawing count, and each must be in the text colour.
      if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
      rows.insert(y);
      columns.insert(x);
      EXPECT_EQ(marked.pixel(x, y), qRgb(0, 0, 255));
    }
  }
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GE(*rows.begin(), 2 + 11) << "below the baseline";
  EXPECT_LT(*rows.begin(), 2 + 13) << "inside the line";
  // The underline starts after the text before the marked character and spans that character's
  // advance. For "Sp&lit" it runs from 2 + Advance("Sp") for Advance("l") columns.
  const int start = 2 + Advance(row.before);
  std::set<int> expected;
  for (int x = start; x < start + Advance(row.character); ++x) expected.insert(x);
  // Pixels of the character's own ink on that row need no change.
  for (int x : columns) EXPECT_TRUE(expected.count(x)) << "column " << x;
  for (int x : expected) EXPECT_EQ(marked.pixel(x, *rows.begin()), qRgb(0, 0, 255)) << "column " << x;
}

// In AfterALiteralAmpersand the first pair in "A&&&B" is a literal ampersand and the third one
// marks B, so the underline starts after "A&".
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStatePrefixUnderlines,
    ::testing::Values(Underline{"FirstCharacter", "&Split", "Split", "", "S"},
                      Underline{"MiddleCharacter", "Sp&lit", "Split", "Sp", "l"},
                      Underline{"AfterALiteralAmpersand", "A&&&B", "A&B", "A&", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// DST_TEXT takes the ampersand literally, so it changes the picture.
TEST_F(DrawStateTest, PlainTextShowsTheAmpersand) {
  EXPECT_NE(Draw("A&B", DST_TEXT), Draw("AB", DST_TEXT));
}

TEST_F(DrawStateTest, DisabledIsHighlightOffsetByOneThenShadow) {
  Call call;
  call.background = kFace;
  const auto plain = Ink(Draw("E&xit", DST_PREFIXTEXT, call), kFace);
  call.text = RGB(255, 0, 0);  // not used for disabled text
  const QImage disabled = Draw("E&xit", DST_PREFIXTEXT | DSS_DISABLED, call);
  ASSERT_FALSE(plain.empty());
  // The expected colour per pixel is shadow grey where plain text has ink, white where plain ink
  // lies one pixel up and left, and face elsewhere. Shadow is checked first, so where both fall on
  // one pixel the shadow wins. The red text colour never shows.
  for (int y = 0; y < disabled.height(); ++y) {
    for (int x = 0; x < disabled.width(); ++x) {
      QRgb expected = Rgb(kFace);
      if (plain.count({x, y})) {
        expected = qRgb(128, 128, 128);
      } else if (plain.count({x - 1, y - 1})) {
        expected = qRgb(255, 255, 255);
      }
      EXPECT_EQ(disabled.pixel(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

TEST_F(DrawStateTest, DisabledFollowsThePinnedScheme) {
  SysColorScheme scheme = ClassicSysColorScheme();
  scheme[COLOR_BTNHIGHLIGHT] = RGB(0, 255, 0);
  scheme[COLOR_BTNSHADOW] = RGB(0, 0, 255);
  // Pinned inside the test, this scheme replaces the fixture's classic one for the draw, so the
  // only ink colours must be its highlight and shadow.
  PinnedSysColors pinned(scheme);
  const QImage disabled = Draw("Split", DST_TEXT | DSS_DISABLED);
  std::set<QRgb> colours;
  for (const auto& [x, y] : Ink(disabled, kWhite)) colours.insert(disabled.pixel(x, y));
  EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 255, 0), qRgb(0, 0, 255)}));
}

TEST_F(DrawStateTest, RightAlignedInAWiderBox) {
  Call box;
  box.width = 50;
  Call shifted;
  // With a 50-wide box starting at x = 2, right alignment puts the text's right edge at 52. That
  // is the same as plain text started at 52 - Advance("Split").
  shifted.x = 2 + 50 - Advance("Split");
  EXPECT_EQ(Draw("Split", DST_TEXT | DSS_RIGHT, box), Draw("Split", DST_TEXT, shifted));
}

// With width 0 there is no box, and DSS_RIGHT leaves the text at x.
TEST_F(DrawStateTest, RightAlignedWithoutABoxStaysInPlace) {
  EXPECT_EQ(Draw("&Split", DST_PREFIXTEXT | DSS_RIGHT), Draw("&Split", DST_PREFIXTEXT));
}

// Right alignment moves the disabled emboss as a whole, highlight and shadow together.
TEST_F(DrawStateTest, RightAlignedDisabledCombine) {
  Call box;
  box.width = 50;
  Call shifted;
  shifted.x = 2 + 50 - Advance("Split");
  EXPECT_EQ(Draw("&Split", DST_PREFIXTEXT | DSS_DISABLED | DSS_RIGHT, box),
            Draw("&Split", DST_PREFIXTEXT | DSS_DISABLED, shifted));
}

// A 4 x 6 box at (2, 2) keeps all ink left of x = 6 and above y = 8.
TEST_F(DrawStateTest, BoxClipsTheText) {
  Call call;
  call.width = 4;
  call.height = 6;
  for (const auto& [x, y] : Ink(Draw("Split", DST_TEXT, call), kWhite)) {
    EXPECT_LT(x, 2 + 4);
    EXPECT_LT(y, 2 + 6);
  }
}

// A length of 5 draws "Split" out of "Splitter", counting from the start.
TEST_F(DrawStateTest, LengthCountsCharacters) {
  Call five;
  five.length = 5;
  EXPECT_EQ(Draw("Splitter", DST_TEXT, five), Draw("Split", DST_TEXT));
}

// Empty text is not an error: result is nonzero and there is no ink.
TEST_F(DrawStateTest, EmptyTextDrawsNothingAndSucceeds) {
  const QImage image = Draw("", DST_PREFIXTEXT);
  EXPECT_NE(result, 0);
  EXPECT_TRUE(Ink(image, kWhite).empty());
}

// A lone marker has no character after it, so nothing shows.
TEST_F(DrawStateTest, OnlyAmpersandMarkerDrawsNothing) {
  EXPECT_TRUE(Ink(Draw("&", DST_PREFIXTEXT), kWhite).empty());
}

// This kind value is not drawn: result is 0 and the canvas stays blank.
TEST_F(DrawStateTest, OtherImageKindFails) {
  const QImage image = Draw("Split", 0x0004);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Ink(image, kWhite).empty());
}

// Partly off the top-left, the call still succeeds and the on-canvas part shows.
TEST_F(DrawStateTest, PartlyOffTheCanvasIsClipped) {
  Call call;
  call.x = -6;
  call.y = -4;
  const QImage image = Draw("Split", DST_TEXT, call);
  EXPECT_NE(result, 0);
  EXPECT_FALSE(Ink(image, kWhite).empty());
}

TEST_F(DrawStateTest, SymbolCode172DrawsTheLeftArrow) {
  HFONT symbol = CreateFontForPoints("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  HFONT unicode = CreateFontForPoints("DejaVu Sans", 9.75, FW_NORMAL, false, false, false, ANSI_CHARSET);
  // With the Symbol font, byte 172 and its two-byte UTF-8 form both draw the same pixels as DejaVu
  // Sans draws for the arrow. They also differ from DejaVu Sans's own drawing of that UTF-8 text.
  // So Symbol text maps by character code in either encoding.
  const QImage code = Draw("\xAC", DST_PREFIXTEXT, {}, symbol);
  const QImage utf8NotSign = Draw("\xC2\xAC", DST_PREFIXTEXT, {}, symbol);
  const QImage arrow = Draw("\xE2\x86\x90", DST_PREFIXTEXT, {}, unicode);
  const QImage notSign = Draw("\xC2\xAC", DST_PREFIXTEXT, {}, unicode);
  EXPECT_FALSE(Ink(arrow, kWhite).empty());
  EXPECT_EQ(code, arrow);
  EXPECT_EQ(utf8NotSign, arrow);
  EXPECT_NE(code, notSign);
  DeleteObject(symbol);
  DeleteObject(unicode);
}

TEST_F(DrawStateTest, SymbolLettersAreGreek) {
  HFONT symbol = CreateFontForPoints("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  HFONT unicode = CreateFontForPoints("DejaVu Sans", 9.75, FW_NORMAL, false, false, false, ANSI_CHARSET);
  // Symbol-font "ab" matches DejaVu Sans drawing the two-character UTF-8 text pixel for pixel.
  EXPECT_EQ(Draw("ab", DST_TEXT, {}, symbol), Draw("\xCE\xB1\xCE\xB2", DST_TEXT, {}, unicode));
  DeleteObject(symbol);
  DeleteObject(unicode);
}

TEST_F(DrawStateTest, OnTwoColourBitmapBlackTextClearsBits) {
  MemoryCanvas canvas(40, 16, true);
  // All bits start at 1. Black ink clears bits, so more than 10 zeros shows that the glyphs landed
  // on the two-colour bitmap.
  Paint(canvas.dc(), Rows(16, std::string(40, '1')), Bits());
  HGDIOBJ old = SelectObject(canvas.dc(), tahoma_);
  // Drawn directly at (1, 1) with length 0, outside the fixture's Draw, because Draw always uses a
  // colour image canvas.
  EXPECT_NE(DrawStateA(canvas.dc(), nullptr, nullptr, "Split", 0, 1, 1, 0, 0, DST_TEXT), 0);
  SelectObject(canvas.dc(), old);
  int zeros = 0;
  for (const std::string& line : Picture(canvas.dc(), 40, 16, Bits())) {
    for (char bit : line) zeros += bit == '0';
  }
  EXPECT_GT(zeros, 10);
}

}  // namespace
