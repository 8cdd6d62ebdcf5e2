/*
 * Checks DrawEdge, which paints one or two one-pixel border layers around a rectangle in colours
 * taken from the current system colour scheme. Each test pins a scheme, paints a canvas with
 * letter rows, draws, and reads the canvas back as letters through a legend. One string per row
 * then shows which colour each pixel took. The outer layer sits on the rectangle's border and the
 * inner one a pixel inside it. Top and left take one colour, bottom and right another, and BF_MONO
 * and BF_FLAT choose other colours. With BF_ADJUST the rectangle shrinks by what was drawn, which
 * lets edges nest.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// A scheme whose edge colours all differ, so every pixel tells which colour
// it took: 'l' 3-D light, 'w' highlight, 's' shadow, 'k' dark shadow,
// 'f' face, 'n' window frame, 'y' window.
SysColorScheme DistinctScheme() {
  // Starts from the classic scheme and gives the seven colours an edge can use seven different
  // values. Here 3-D light differs from face.
  SysColorScheme scheme = ClassicSysColorScheme();
  scheme[COLOR_3DLIGHT] = RGB(223, 223, 223);
  scheme[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
  scheme[COLOR_BTNSHADOW] = RGB(128, 128, 128);
  scheme[COLOR_3DDKSHADOW] = RGB(0, 0, 0);
  scheme[COLOR_BTNFACE] = RGB(192, 192, 192);
  scheme[COLOR_WINDOWFRAME] = RGB(0, 0, 128);
  scheme[COLOR_WINDOW] = RGB(255, 255, 0);
  return scheme;
}

// Adds 'l' for the 3-D light value so those pixels read back as their own letter.
Legend EdgeColours() {
  Legend legend = Colours();
  legend['l'] = RGB(223, 223, 223);
  return legend;
}

struct EdgeCase {
  const char* name;
  UINT edge;
  UINT flags;
  Rows expected;  // a 6 x 5 rectangle over '.'
};

void PrintTo(const EdgeCase& row, std::ostream* os) { *os << row.name; }

class DrawEdgeOnSixByFive : public ::testing::TestWithParam<EdgeCase> {};

// The canvas is all '.' first so untouched pixels stay visible. DrawEdge must return nonzero in
// every case, including the ones that draw nothing.
TEST_P(DrawEdgeOnSixByFive, DrawsTheLayersInTheirColours) {
  PinnedSysColors distinct(DistinctScheme());
  const EdgeCase& row = GetParam();
  MemoryCanvas canvas(6, 5, false);
  Paint(canvas.dc(), {"......", "......", "......", "......", "......"});
  RECT rect{0, 0, 6, 5};
  EXPECT_NE(DrawEdge(canvas.dc(), &rect, row.edge, row.flags), 0);
  EXPECT_EQ(Picture(canvas.dc(), 6, 5, EdgeColours()), row.expected);
}

// In EdgeRaised the outer layer is 'l' on top and left and 'k' on bottom and right; the inner
// layer is 'w' and 's'. Bottom and right take the corners they share with top and left: (5, 0) and
// (0, 4) are 'k', and inner (4, 1) is 's'. A one-layer edge draws on the border whichever layer
// flag it has. BF_MONO uses 'n' outside and 'y' inside, BF_FLAT uses 's' and 'f', and mono wins
// when both are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawEdgeOnSixByFive,
    ::testing::Values(
        EdgeCase{"EdgeRaised", EDGE_RAISED, BF_RECT,
                 {"lllllk", "lwwwsk", "lw..sk", "lssssk", "kkkkkk"}},
        EdgeCase{"EdgeSunken", EDGE_SUNKEN, BF_RECT,
                 {"sssssw", "skkklw", "sk..lw", "sllllw", "wwwwww"}},
        EdgeCase{"EdgeBump", EDGE_BUMP, BF_RECT,
                 {"lllllk", "lkkklk", "lk..lk", "lllllk", "kkkkkk"}},
        EdgeCase{"EdgeEtched", EDGE_ETCHED, BF_RECT,
                 {"sssssw", "swwwsw", "sw..sw", "sssssw", "wwwwww"}},
        EdgeCase{"ThinRaisedIsInnerLayerOnTheEdge", BDR_RAISEDINNER, BF_RECT,
                 {"wwwwws", "w....s", "w....s", "w....s", "ssssss"}},
        EdgeCase{"ThinSunkenIsOuterLayer", BDR_SUNKENOUTER, BF_RECT,
                 {"sssssw", "s....w", "s....w", "s....w", "wwwwww"}},
        EdgeCase{"MonoOuterIsWindowFrameAllRound", BDR_OUTER, BF_RECT | BF_MONO,
                 {"nnnnnn", "n....n", "n....n", "n....n", "nnnnnn"}},
        EdgeCase{"MonoDoubleEdgeHasWindowInside", EDGE_RAISED, BF_RECT | BF_MONO,
                 {"nnnnnn", "nyyyyn", "ny..yn", "nyyyyn", "nnnnnn"}},
        EdgeCase{"FlatThinSunkenIsShadowAllRound", BDR_SUNKENOUTER, BF_RECT | BF_FLAT,
                 {"ssssss", "s....s", "s....s", "s....s", "ssssss"}},
        EdgeCase{"FlatDoubleEdgeHasFaceInside", EDGE_SUNKEN, BF_RECT | BF_FLAT,
                 {"ssssss", "sffffs", "sf..fs", "sffffs", "ssssss"}},
        EdgeCase{"MonoWinsOverFlat", BDR_SUNKENOUTER, BF_RECT | BF_MONO | BF_FLAT,
                 {"nnnnnn", "n....n", "n....n", "n....n", "nnnnnn"}},
        EdgeCase{"TopAndLeftOnlyRunToTheCorners", EDGE_RAISED, BF_TOPLEFT,
                 {"llllll", "lwwwww", "lw....", "lw....", "lw...."}},
        EdgeCase{"BottomAndRightOnly", EDGE_RAISED, BF_BOTTOMRIGHT,
                 {"....sk", "....sk", "....sk", "sssssk", "kkkkkk"}},
        EdgeCase{"TopOnly", BDR_RAISEDOUTER, BF_TOP,
                 {"llllll", "......", "......", "......", "......"}},
        EdgeCase{"NoSidesDrawsNothing", EDGE_RAISED, 0,
                 {"......", "......", "......", "......", "......"}},
        EdgeCase{"NoLayersDrawsNothing", 0, BF_RECT,
                 {"......", "......", "......", "......", "......"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In the classic scheme the 3-D light is the face colour, so a button edge
// over a face shows only highlight, shadow and dark shadow.
class ClassicEdgeOnFace : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ClassicEdgeOnFace, LooksClassic) {
  PinnedSysColors classic;
  MemoryCanvas canvas(6, 5, false);
  // Painted in face colour, so the outer light pixels of a raised edge read as 'f' and only the
  // dark corner shows as 'k'.
  Paint(canvas.dc(), {"ffffff", "ffffff", "ffffff", "ffffff", "ffffff"});
  RECT rect{0, 0, 6, 5};
  DrawEdge(canvas.dc(), &rect, GetParam().edge, GetParam().flags);
  EXPECT_EQ(Picture(canvas.dc(), 6, 5), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicEdgeOnFace,
    ::testing::Values(EdgeCase{"RaisedButton", EDGE_RAISED, BF_RECT,
                               {"fffffk", "fwwwsk", "fwffsk", "fssssk", "kkkkkk"}},
                      EdgeCase{"SunkenButton", EDGE_SUNKEN, BF_RECT,
                               {"sssssw", "skkkfw", "skfffw", "sffffw", "wwwwww"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The mono frame with BF_ADJUST draws the outer ring and shrinks rect from {0, 0, 7, 7} to {1, 1,
// 6, 6}, so the raised edge lands one pixel in.
TEST(DrawEdge, DefaultFrameThenRaisedEdgeInsideIt) {
  PinnedSysColors distinct(DistinctScheme());
  MemoryCanvas canvas(7, 7, false);
  Paint(canvas.dc(), Rows(7, "......."));
  RECT rect{0, 0, 7, 7};
  DrawEdge(canvas.dc(), &rect, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);
  DrawEdge(canvas.dc(), &rect, EDGE_RAISED, BF_RECT);
  EXPECT_EQ(Picture(canvas.dc(), 7, 7, EdgeColours()),
            (Rows{"nnnnnnn", "nllllkn", "nlwwskn", "nlw.skn", "nlssskn", "nkkkkkn", "nnnnnnn"}));
}

TEST(DrawEdge, DefaultFrameThenFlatSunkenFrameInsideIt) {
  PinnedSysColors distinct(DistinctScheme());
  MemoryCanvas canvas(5, 5, false);
  Paint(canvas.dc(), Rows(5, "....."));
  RECT rect{0, 0, 5, 5};
  DrawEdge(canvas.dc(), &rect, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);
  DrawEdge(canvas.dc(), &rect, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
  EXPECT_EQ(Picture(canvas.dc(), 5, 5, EdgeColours()),
            (Rows{"nnnnn", "nsssn", "ns.sn", "nsssn", "nnnnn"}));
}

struct AdjustCase {
  const char* name;
  UINT edge;
  UINT flags;
  RECT expected;
};

void PrintTo(const AdjustCase& row, std::ostream* os) { *os << row.name; }

class DrawEdgeAdjust : public ::testing::TestWithParam<AdjustCase> {};

// Every case starts from {2, 3, 12, 10}. A two-layer edge moves each drawn side in by 2, giving
// {4, 5, 10, 8], and a one-layer edge moves it by 1. Only drawn sides move, so BF_TOPLEFT changes
// left and top alone. Without BF_ADJUST, or with no layers, the rectangle stays put.
TEST_P(DrawEdgeAdjust, ShrinksTheRectangleByWhatItDrew) {
  const AdjustCase& row = GetParam();
  MemoryCanvas canvas(20, 20, false);
  RECT rect{2, 3, 12, 10};
  EXPECT_NE(DrawEdge(canvas.dc(), &rect, row.edge, row.flags), 0);
  EXPECT_EQ(rect.left, row.expected.left);
  EXPECT_EQ(rect.top, row.expected.top);
  EXPECT_EQ(rect.right, row.expected.right);
  EXPECT_EQ(rect.bottom, row.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawEdgeAdjust,
    ::testing::Values(
        AdjustCase{"EdgeRaisedTwoPixels", EDGE_RAISED, BF_RECT | BF_ADJUST, {4, 5, 10, 8}},
        AdjustCase{"EdgeSunkenTwoPixels", EDGE_SUNKEN, BF_RECT | BF_ADJUST, {4, 5, 10, 8}},
        AdjustCase{"EdgeBumpTwoPixels", EDGE_BUMP, BF_RECT | BF_ADJUST, {4, 5, 10, 8}},
        AdjustCase{"EdgeEtchedTwoPixels", EDGE_ETCHED, BF_RECT | BF_ADJUST, {4, 5, 10, 8}},
        AdjustCase{"ThinRaisedOnePixel", BDR_RAISEDINNER, BF_RECT | BF_ADJUST, {3, 4, 11, 9}},
        AdjustCase{"ThinSunkenOnePixel", BDR_SUNKENOUTER, BF_RECT | BF_ADJUST, {3, 4, 11, 9}},
        AdjustCase{"DefaultFrameOnePixel", BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO, {3, 4, 11, 9}},
        AdjustCase{"FlatThinSunkenOnePixel", BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | BF_FLAT,
                   {3, 4, 11, 9}},
        AdjustCase{"OnlyTheSidesDrawn", EDGE_RAISED, BF_TOPLEFT | BF_ADJUST, {4, 5, 12, 10}},
        AdjustCase{"WithoutAdjustUnchanged", EDGE_RAISED, BF_RECT, {2, 3, 12, 10}},
        AdjustCase{"NoLayersUnchanged", 0, BF_RECT | BF_ADJUST, {2, 3, 12, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rectangle starts one pixel off the canvas, so the top and left highlight falls outside. Only
// the bottom and right shadow at x = 2 and y = 2 remain, and the call still succeeds.
TEST(DrawEdge, ClippedToThePixels) {
  PinnedSysColors distinct(DistinctScheme());
  MemoryCanvas canvas(3, 3, false);
  Paint(canvas.dc(), Rows(3, "..."));
  RECT rect{-1, -1, 3, 3};
  EXPECT_NE(DrawEdge(canvas.dc(), &rect, BDR_RAISEDINNER, BF_RECT), 0);
  EXPECT_EQ(Picture(canvas.dc(), 3, 3, EdgeColours()), (Rows{"..s", "..s", "sss"}));
}

TEST(DrawEdge, OnTwoColourBitmapTakesNearestOfBlackAndWhite) {
  PinnedSysColors classic;
  // The canvas starts with every bit 0. The highlight is white and the shadow grey sums to 384,
  // the white threshold, so both sides set bits and only the inside stays 0.
  MemoryCanvas canvas(4, 4, true);
  RECT rect{0, 0, 4, 4};
  DrawEdge(canvas.dc(), &rect, BDR_RAISEDINNER, BF_RECT);  // white, then grey 128
  EXPECT_EQ(Picture(canvas.dc(), 4, 4, Bits()), (Rows{"1111", "1001", "1001", "1111"}));
}

// A null rectangle makes DrawEdge fail with 0.
TEST(DrawEdge, NoRectangleFails) {
  MemoryCanvas canvas(2, 2, false);
  EXPECT_EQ(DrawEdge(canvas.dc(), nullptr, EDGE_RAISED, BF_RECT), 0);
}

}  // namespace
