/*
 * Tests for the system-colour table and colour translation. PinnedSysColors installs the classic
 * scheme for a test and puts back the previous scheme afterwards. GetSysColor reads an index from
 * the current scheme. TranslateColor keeps explicit colours and resolves values of the form
 * 0x80000000 | index through the same table. Device contexts hold such values and look them up
 * when drawing, so replacing the scheme changes later drawing.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

struct ClassicColour {
  const char* name;
  int index;
  COLORREF colour;
};

void PrintTo(const ClassicColour& row, std::ostream* os) { *os << row.name; }

class ClassicScheme : public ::testing::TestWithParam<ClassicColour> {};

// Each index is checked both directly and through its 0x80000000 | index form, so the two paths
// must agree.
TEST_P(ClassicScheme, HoldsTheWindowsStandardColourAndTranslatesToIt) {
  PinnedSysColors classic;
  EXPECT_EQ(GetSysColor(GetParam().index), GetParam().colour);
  EXPECT_EQ(TranslateColor(0x80000000u | static_cast<std::uint32_t>(GetParam().index)),
            GetParam().colour);
}

// COLORREF is laid out 0x00BBGGRR, so 0x800000 is navy, 0x808000 is teal and 0xE1FFFF is a pale
// yellow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicScheme,
    ::testing::Values(ClassicColour{"ButtonFace", COLOR_BTNFACE, 0xC0C0C0},
                      ClassicColour{"ButtonText", COLOR_BTNTEXT, 0x000000},
                      ClassicColour{"HighlightIsNavy", COLOR_HIGHLIGHT, 0x800000},
                      ClassicColour{"HighlightText", COLOR_HIGHLIGHTTEXT, 0xFFFFFF},
                      ClassicColour{"GrayText", COLOR_GRAYTEXT, 0x808080},
                      ClassicColour{"ButtonShadow", COLOR_BTNSHADOW, 0x808080},
                      ClassicColour{"ButtonHighlight", COLOR_BTNHIGHLIGHT, 0xFFFFFF},
                      ClassicColour{"DarkShadow3D", COLOR_3DDKSHADOW, 0x000000},
                      ClassicColour{"Light3D", COLOR_3DLIGHT, 0xC0C0C0},
                      ClassicColour{"WindowFrame", COLOR_WINDOWFRAME, 0x000000},
                      ClassicColour{"Window", COLOR_WINDOW, 0xFFFFFF},
                      ClassicColour{"WindowText", COLOR_WINDOWTEXT, 0x000000},
                      ClassicColour{"DesktopTeal", COLOR_BACKGROUND, 0x808000},
                      ClassicColour{"ActiveCaptionNavy", COLOR_ACTIVECAPTION, 0x800000},
                      ClassicColour{"InfoBackground", COLOR_INFOBK, 0xE1FFFF}),
    [](const auto& info) { return std::string(info.param.name); });

struct Translation {
  const char* name;
  std::uint32_t given;
  COLORREF expected;
};

void PrintTo(const Translation& row, std::ostream* os) { *os << row.name; }

class TranslateColorClassic : public ::testing::TestWithParam<Translation> {};

// System colours in range are covered by the classic table above.
TEST_P(TranslateColorClassic, KeepsExplicitColoursAndRejectsMalformedSystemOnes) {
  PinnedSysColors classic;
  EXPECT_EQ(TranslateColor(GetParam().given), GetParam().expected);
}

// Any high byte other than 0x80 is dropped, leaving 0x02FF0000 as plain blue 0xFF0000. A system
// value whose index is out of range or has bits above the low byte set gives black.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateColorClassic,
    ::testing::Values(Translation{"ExplicitRedKept", 0x000000FF, 0x0000FF},
                      Translation{"ExplicitPurpleKept", 0x00800080, 0x800080},
                      Translation{"OtherHighByteDropped", 0x02FF0000, 0xFF0000},
                      Translation{"SystemIndexPastTableIsBlack", 0x800000FF, 0x000000},
                      Translation{"SystemValueWithMiddleBitsIsBlack", 0x80001205, 0x000000},
                      Translation{"SignedFormOfHighlight",
                                  static_cast<std::uint32_t>(-2147483635), 0x800000}),
    [](const auto& info) { return std::string(info.param.name); });

// No scheme is pinned; these indices fall outside the table whatever scheme is current.
TEST(GetSysColor, IndexOutsideTheTableIsBlack) {
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(31), 0u);
}

// Because classic is pinned first, the returned previous scheme must equal the classic one. It is
// put back by hand before the pin's own restore.
TEST(ReplaceSysColorScheme, ReturnsThePreviousSchemeAndTakesEffect) {
  PinnedSysColors classic;
  SysColorScheme dark = ClassicSysColorScheme();
  dark[COLOR_BTNFACE] = RGB(40, 40, 40);
  const SysColorScheme previous = ReplaceSysColorScheme(dark);
  EXPECT_EQ(previous, ClassicSysColorScheme());
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(40, 40, 40));
  EXPECT_EQ(TranslateColor(0x8000000F), RGB(40, 40, 40));
  ReplaceSysColorScheme(previous);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
}

// The background is set to a system-colour reference before the scheme changes, so the blit can
// only show RGB(1,2,3) if the lookup happens at drawing time.
TEST(ReplaceSysColorScheme, ContextsLookUpSystemColoursWhenDrawing) {
  PinnedSysColors classic;
  MemoryCanvas destination(1, 1, false);
  MemoryCanvas source(1, 1, true);
  SetBkColor(destination.dc(), 0x8000000F);
  Paint(source.dc(), {"1"}, Bits());
  SysColorScheme changed = ClassicSysColorScheme();
  changed[COLOR_BTNFACE] = RGB(1, 2, 3);
  // Two pins nest: this one restores classic when it is destroyed, then the outer one restores the
  // scheme from before the test.
  PinnedSysColors pinned(changed);
  // Copying a two-colour source into a colour destination turns 1 bits into the destination's
  // background colour.
  BitBlt(destination.dc(), 0, 0, 1, 1, source.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(destination.dc(), 0, 0), RGB(1, 2, 3));
}

}  // namespace
