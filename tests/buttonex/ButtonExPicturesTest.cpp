// The button's picture layer: the transparent copies, the one-colour
// silhouette, where the picture goes, which picture each state draws, and
// the highlight rectangle. Pixel tests on tiny surfaces and on an 81 x 25
// button.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ButtonExDrawingFixtures.h"
#include "ButtonExProbe.h"
#include "buttonex/ButtonExPictures.h"
#include "buttonex/SurfaceDC.h"
#include "platform/gdi/BitBlt.h"

using namespace velto;

using namespace drawtest;
using D = ButtonExProbe;

namespace {

// The transparent colour meaning "take it from the source", as -1 cast to OLE_COLOR.
// BlitTransparentToDC reads it at the source's (1, 1); BlitTransparentToSurface and
// BlitMaskToSurface read it at (0, 0).
constexpr OLE_COLOR kFromSource = static_cast<OLE_COLOR>(-1);

// A picture box of w x h pixels showing rows.
std::unique_ptr<PictureBox> BoxOf(const Rows& rows) {
  // The width comes from the first row, so rows must be non-empty and equally long; the size is
  // passed as w * 15 by h * 15 so the box comes out w x h pixels.
  const int w = static_cast<int>(rows[0].size());
  const int h = static_cast<int>(rows.size());
  auto box = std::make_unique<PictureBox>(0, 0, w * 15, h * 15);
  Paint(box->Image(), rows);
  return box;
}

// Every test gets a new DrawingHost, so buttons added in one test do not carry over into the next.
class PictureFixture : public ::testing::Test {
 protected:
  PinnedClassicColours colours;
  DrawingHost host;
};

// --- BlitTransparentToDC: onto the surface, -1 takes the source's (1, 1) ---

struct TransparentCase {
  const char* name;
  Rows surface;
  Rows source;
  QPoint to;
  QPoint from;
  int w;
  int h;
  OLE_COLOR transparent;
  Rows expected;
};

// Both transparent copies agree when the colour is given explicitly.
TransparentCase ExplicitBlueIsLeftOut() {
  // Shared by both transparent suites because they agree when the colour is explicit: r b r placed
  // at x = 1 leaves the dots under b, so row 1 reads .r.r...
  return {"ExplicitBlueIsLeftOut",
          {"......", "......", "......", "......"},
          {"rbr", "bgb", "rbr"},
          {1, 1},
          {0, 0},
          3,
          3,
          Ole('b'),
          {"......", ".r.r..", "..g...", ".r.r.."}};
}

class BlitTransparentToDCTest : public PictureFixture,
                                public ::testing::WithParamInterface<TransparentCase> {};

TEST_P(BlitTransparentToDCTest, KeepsTheSurfaceWhereTheSourceHasTheTransparentColour) {
  const TransparentCase& row = GetParam();
  // The button is sized to the surface rows so the whole face can be compared letter by letter.
  ButtonEx& b = host.AddButton(static_cast<int>(row.surface[0].size()),
                               static_cast<int>(row.surface.size()));
  Paint(b.Image(), row.surface);
  auto source = BoxOf(row.source);
  // BlitTransparentToDC takes the destination first, points as QPoint and the colour last; the
  // other copies take the source first.
  BlitTransparentToDC(SurfaceDC(b), SurfaceDC(*source), row.to, row.from, row.w, row.h,
                      row.transparent);
  EXPECT_EQ(Letters(b.Image()), row.expected);
}

// With -1 the source's (1, 1) is g, so only g is left out and the r ring is drawn.
// SourcePointPicksThePartCopied copies r y / b g from (1, 1), drops its b and lands at (2, 1). The
// clipped case puts 2 x 2 at (3, 1) on a 4 x 2 surface, so only the source's r at (0, 0) shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitTransparentToDCTest,
    ::testing::Values(
        ExplicitBlueIsLeftOut(),
        TransparentCase{"MinusOneTakesTheColourAtOneOneNotZeroZero",
                        {"......", "......", "......", "......"},
                        {"rrr", "rgr", "rrr"},
                        {0, 0},
                        {0, 0},
                        3,
                        3,
                        kFromSource,
                        {"rrr...", "r.r...", "rrr...", "......"}},
        TransparentCase{"PictureAllOfTheColourAtOneOneDrawsNothing",
                        {"......", "......", "......"},
                        {"ggg", "ggg"},
                        {1, 0},
                        {0, 0},
                        3,
                        2,
                        kFromSource,
                        {"......", "......", "......"}},
        TransparentCase{"SourcePointPicksThePartCopied",
                        {"....", "....", "...."},
                        {"kkkk", "kryk", "kbgk", "kkkk"},
                        {2, 1},
                        {1, 1},
                        2,
                        2,
                        Ole('b'),
                        {"....", "..ry", "...g"}},
        TransparentCase{"SystemColourButtonFaceIsLeftOut",
                        {"....", "...."},
                        {"fkf", "kfk"},
                        {0, 0},
                        {0, 0},
                        3,
                        2,
                        0x8000000F,
                        {".k..", "k.k."}},
        TransparentCase{"PartOutsideTheSurfaceIsClipped",
                        {"....", "...."},
                        {"rg", "yr"},
                        {3, 1},
                        {0, 0},
                        2,
                        2,
                        Ole('b'),
                        {"....", "...r"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- BlitTransparentToSurface: -1 takes the source's (0, 0) ---

class BlitTransparentToSurfaceTest : public PictureFixture,
                                     public ::testing::WithParamInterface<TransparentCase> {};

TEST_P(BlitTransparentToSurfaceTest, KeepsTheDestinationWhereTheSourceHasTheTransparentColour) {
  const TransparentCase& row = GetParam();
  auto destination = BoxOf(row.surface);
  auto source = BoxOf(row.source);
  // The order is colour, then destination x and y, source x and y, then size; row.to and row.from
  // map onto those.
  BlitTransparentToSurface(SurfaceDC(*source), SurfaceDC(*destination), row.transparent,
                           row.to.x(), row.to.y(), row.from.x(), row.from.y(), row.w, row.h);
  EXPECT_EQ(Letters(destination->Image()), row.expected);
}

// In MinusOneAfterASourcePointStillReadsZeroZero, copying k y y / y y r from (1, 0) gives y y / y
// r. The colour comes from (0, 0), which is k and lies outside the copied part, so nothing is left
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitTransparentToSurfaceTest,
    ::testing::Values(
        ExplicitBlueIsLeftOut(),
        TransparentCase{"MinusOneTakesTheColourAtZeroZeroNotOneOne",
                        {"......", "......", "......", "......"},
                        {"rrr", "rgr", "rrr"},
                        {0, 0},
                        {0, 0},
                        3,
                        3,
                        kFromSource,
                        {"......", ".g....", "......", "......"}},
        TransparentCase{"MinusOneAfterASourcePointStillReadsZeroZero",
                        {"....", "...."},
                        {"kyy", "yyr"},
                        {0, 0},
                        {1, 0},
                        2,
                        2,
                        kFromSource,
                        {"yy..", "yr.."}},
        TransparentCase{"PictureAllOfTheColourAtZeroZeroDrawsNothing",
                        {"....", "...."},
                        {"gg", "gg"},
                        {0, 0},
                        {0, 0},
                        2,
                        2,
                        kFromSource,
                        {"....", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- BlitMaskToSurface: back colour where the source has c, fore elsewhere ---

struct MaskCase {
  const char* name;
  Rows source;
  OLE_COLOR transparent;
  QPoint to;
  Rows expected;
};

class BlitMaskToSurfaceTest : public PictureFixture,
                              public ::testing::WithParamInterface<MaskCase> {};

TEST_P(BlitMaskToSurfaceTest, DestinationShowsItsBackColourForTheColourAndItsForeColourElsewhere) {
  const MaskCase& row = GetParam();
  auto destination = BoxOf({"....", "....", "...."});
  destination->SetForeColor(Ole('r'));
  destination->SetBackColor(Ole('g'));  // fills the box
  // SetBackColor filled the box, so it is painted back to dots; only the pixels the mask writes
  // then change.
  Paint(destination->Image(), {"....", "....", "...."});
  auto source = BoxOf(row.source);
  const int w = static_cast<int>(row.source[0].size());
  const int h = static_cast<int>(row.source.size());
  // The offsets into the source are 0, 0 and the whole source is copied, so w and h come from its
  // rows.
  BlitMaskToSurface(SurfaceDC(*source), SurfaceDC(*destination), row.transparent, row.to.x(),
                    row.to.y(), 0, 0, w, h);
  EXPECT_EQ(Letters(destination->Image()), row.expected);
}

// With colour b, b k b / k b w becomes g r g / r g r. With -1 the colour is the source's (0, 0),
// y, so y y k / k y w placed at (1, 1) becomes g g r / r g r.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitMaskToSurfaceTest,
    ::testing::Values(MaskCase{"ExplicitColour", {"bkb", "kbw"}, Ole('b'), {0, 0},
                               {"grg.", "rgr.", "...."}},
                      MaskCase{"MinusOneTakesTheColourAtZeroZero", {"yyk", "kyw"}, kFromSource,
                               {1, 1}, {"....", ".ggr", ".rgr"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- BlitSurface: one transfer with the raster operation given ---

struct RopCase {
  const char* name;
  std::int32_t rop;
  Rows expected;
};

class BlitSurfaceTest : public PictureFixture, public ::testing::WithParamInterface<RopCase> {};

TEST_P(BlitSurfaceTest, CombinesSourceAndDestinationByTheRasterOperation) {
  const RopCase& row = GetParam();
  auto destination = BoxOf({"wrb", "..."});
  auto source = BoxOf({"gkr"});
  // One 3 x 1 transfer at the origin; the destination's second row lies outside it and stays dots.
  BlitSurface(SurfaceDC(*source), SurfaceDC(*destination), row.rop, 0, 0, 0, 0, 3, 1);
  EXPECT_EQ(Letters(destination->Image()), row.expected);
}

// An operation code BlitSurface does not recognise leaves the destination exactly as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitSurfaceTest,
    ::testing::Values(RopCase{"SrcCopy", static_cast<std::int32_t>(SRCCOPY), {"gkr", "..."}},
                      RopCase{"SrcInvert", static_cast<std::int32_t>(SRCINVERT), {"mrm", "..."}},
                      RopCase{"SrcAnd", static_cast<std::int32_t>(SRCAND), {"gkk", "..."}},
                      RopCase{"NotSrcCopy", static_cast<std::int32_t>(NOTSRCCOPY), {"mwc", "..."}},
                      RopCase{"UnknownOperationFailsAndChangesNothing", 0x00AA0029,
                              {"wrb", "..."}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Contexts handed in: a copy may borrow the source's background colour
// for its colour-to-mask step, and gives it back ---

struct GivenContextCase {
  const char* name;
  std::function<void(HDC source, HDC destination)> copy;
};

class GivenContextTest : public PictureFixture,
                         public ::testing::WithParamInterface<GivenContextCase> {};

TEST_P(GivenContextTest, SourceKeepsItsBackgroundColourAndTheCopyStillLeavesItsColourOut) {
  auto source = BoxOf({"bg", "gb"});
  auto destination = BoxOf({"..", ".."});
  SurfaceDC from(*source);
  SurfaceDC to(*destination);
  // SetBkColor returns the previous background colour, so setting y after a copy and getting y
  // back shows the copy restored the source's background.
  SetBkColor(from, Ole('y'));
  GetParam().copy(from, to);
  EXPECT_EQ(SetBkColor(from, Ole('y')), Ole('y'));
  // A second copy through the same contexts reads the same colour again.
  GetParam().copy(from, to);
  EXPECT_EQ(SetBkColor(from, Ole('y')), Ole('y'));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, GivenContextTest,
    ::testing::Values(
        GivenContextCase{"BlitTransparentToDC",
                         [](HDC source, HDC destination) {
                           BlitTransparentToDC(destination, source, {0, 0}, {0, 0}, 2, 2, Ole('b'));
                         }},
        GivenContextCase{"BlitTransparentToSurface",
                         [](HDC source, HDC destination) {
                           BlitTransparentToSurface(source, destination, kFromSource, 0, 0, 0, 0, 2, 2);
                         }},
        GivenContextCase{"BlitMaskToSurface",
                         [](HDC source, HDC destination) {
                           BlitMaskToSurface(source, destination, kFromSource, 0, 0, 0, 0, 2, 2);
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFixture, TransparentCopyWorksBetweenPlainMemoryContexts) {
  // No control and no picture box: two bitmaps of the drawing library.
  HDC from = CreateCompatibleDC(nullptr);
  HDC to = CreateCompatibleDC(nullptr);
  // 3 x 1 at 32 bits per pixel; the source gets r, b and g, so with b transparent the middle
  // destination pixel must keep its y.
  HBITMAP fromBitmap = CreateBitmap(3, 1, 1, 32, nullptr);
  HBITMAP toBitmap = CreateBitmap(3, 1, 1, 32, nullptr);
  HGDIOBJ oldFrom = SelectObject(from, fromBitmap);
  HGDIOBJ oldTo = SelectObject(to, toBitmap);
  SetPixel(from, 0, 0, Ole('r'));
  SetPixel(from, 1, 0, Ole('b'));
  SetPixel(from, 2, 0, Ole('g'));
  for (int x = 0; x < 3; ++x) SetPixel(to, x, 0, Ole('y'));

  BlitTransparentToSurface(from, to, Ole('b'), 0, 0, 0, 0, 3, 1);

  EXPECT_EQ(GetPixel(to, 0, 0), Ole('r'));
  EXPECT_EQ(GetPixel(to, 1, 0), Ole('y'));
  EXPECT_EQ(GetPixel(to, 2, 0), Ole('g'));
  // The original bitmaps go back into the contexts before the created ones are deleted, since a
  // bitmap still selected into a DC cannot be deleted.
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteObject(fromBitmap);
  DeleteObject(toBitmap);
  DeleteDC(from);
  DeleteDC(to);
}

// --- PaintSilhouette: k XOR the mask surface's fore colour on the shape ---

struct SilhouetteCase {
  const char* name;
  Rows source;
  OLE_COLOR k;
  OLE_COLOR maskForeColour;
  QPoint to;
  Rows expected;
};

class PaintSilhouetteTest : public PictureFixture,
                            public ::testing::WithParamInterface<SilhouetteCase> {};

TEST_P(PaintSilhouetteTest, PaintsWhereTheSourceDiffersFromItsTopLeftPixel) {
  const SilhouetteCase& row = GetParam();
  ButtonEx& b = host.AddButton(5, 4);
  Paint(b.Image(), {".....", ".....", ".....", "....."});
  // The mask's fore colour is set on pictTempDestination, one of the button's two work surfaces,
  // and is combined with k by XOR.
  D::pictTempDestination(b).SetForeColor(row.maskForeColour);
  auto source = BoxOf(row.source);
  const int w = static_cast<int>(row.source[0].size());
  const int h = static_cast<int>(row.source.size());
  PaintSilhouette(SurfaceDC(*source), SurfaceDC(b), D::pictTempDestination(b),
                  D::pictTempHighlight(b), row.k, row.to.x(), row.to.y(), 0, 0, w, h);
  EXPECT_EQ(Letters(b.Image()), row.expected);
}

// Source b b b / b g y / b k b has top-left b, so its g, y and k at (1, 1), (2, 1) and (1, 2)
// paint at (2, 2), (3, 2) and (2, 3) when placed at (1, 1). A green fore colour paints y instead
// of r, and in g b g / b g b the b pixels form the shape because g is the top-left colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintSilhouetteTest,
    ::testing::Values(
        SilhouetteCase{"BlackMaskForeColourGivesTheShapeInK",
                       {"bbb", "bgy", "bkb"},
                       Ole('r'),
                       0x80000012,  // the picture boxes' default, black here
                       {1, 1},
                       {".....", ".....", "..rr.", "..r.."}},
        SilhouetteCase{"GreenMaskForeColourGivesRedXorGreen",
                       {"bbb", "bgy", "bkb"},
                       Ole('r'),
                       Ole('g'),
                       {0, 0},
                       {".....", ".yy..", ".y...", "....."}},
        SilhouetteCase{"TopLeftColourCountsAsBackgroundWhereverItIs",
                       {"gbg", "bgb"},
                       Ole('n'),
                       0x80000012,
                       {0, 0},
                       {".n...", "n.n..", ".....", "....."}},
        SilhouetteCase{"GreyTextSystemColour",
                       {"bg", "gb"},
                       0x80000011,
                       0x80000012,
                       {3, 2},
                       {".....", ".....", "....s", "...s."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFixture, SilhouetteLargerThanTheWorkSurfacesMakesThemGrowAndPaintsItAll) {
  ButtonEx& b = host.AddButton(120, 50);
  QImage large(100, 40, QImage::Format_RGB32);
  large.fill(Colour('g'));
  large.setPixel(0, 0, Colour('b'));
  auto source = std::make_unique<PictureBox>(0, 0, 100 * 15, 40 * 15);
  source->Image() = large;
  // Marks only (99, 39) so the corner's result stands out. The 100 x 40 source is g except for b
  // at (0, 0), so every other pixel, including (98, 0), belongs to the shape.
  Paint(b.Image(), {"."}, {99, 39});
  PaintSilhouette(SurfaceDC(*source), SurfaceDC(b), D::pictTempDestination(b),
                  D::pictTempHighlight(b), Ole('r'), 0, 0, 0, 0, 100, 40);
  // Both work surfaces must have grown to at least the picture's size before it was painted.
  EXPECT_GE(D::pictTempHighlight(b).Width(), 100);
  EXPECT_GE(D::pictTempHighlight(b).Height(), 40);
  EXPECT_GE(D::pictTempDestination(b).Width(), 100);
  EXPECT_GE(D::pictTempDestination(b).Height(), 40);
  EXPECT_EQ(At(b.Image(), 99, 39), 'r');
  EXPECT_EQ(At(b.Image(), 98, 0), 'r');
}

TEST_F(PictureFixture, WorkSurfacesKeepTheirDesignSizeForASmallPicture) {
  ButtonEx& b = host.AddButton();
  auto source = BoxOf({"bg", "gb"});
  PaintSilhouette(SurfaceDC(*source), SurfaceDC(b), D::pictTempDestination(b),
                  D::pictTempHighlight(b), Ole('r'), 0, 0, 0, 0, 2, 2);
  // A 2 x 2 picture fits, so the highlight work surface keeps its design size of 81 x 33.
  EXPECT_EQ(D::pictTempHighlight(b).Width(), 81);
  EXPECT_EQ(D::pictTempHighlight(b).Height(), 33);
}

// --- DrawPicture: placement ---

// 16 x 16, green at (0, 0), red elsewhere: nothing in it is the default
// transparent colour (blue).
QImage Marked16() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Colour('r'));
  image.setPixel(0, 0, Colour('g'));
  return image;
}

// The button height, the appearance, the state passed to DrawButton and the picture offsets, with
// the point where the picture's top-left is expected.
struct PlacementCase {
  const char* name;
  int height;
  std::int32_t appearance;
  std::int32_t state;
  std::int32_t offsetX;
  std::int32_t offsetY;
  QPoint expected;
};

class PicturePlacementTest : public PictureFixture,
                             public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PicturePlacementTest, PlacesTheHolderAndDrawsThePictureThere) {
  const PlacementCase& row = GetParam();
  ButtonEx& b = host.AddButton(81, row.height);
  b.SetSkinUp(nullptr);  // Appearance 2 draws a face
  b.SetAppearance(row.appearance);
  b.SetCaption(QString());
  // Marked16 has g at (0, 0) and r elsewhere, so g at the expected point and r 15 pixels to its
  // right show the picture landed there whole.
  b.SetPicture(PictureOf(Marked16()));
  b.SetPictureDown(nullptr);
  b.SetPictureOver(nullptr);
  b.SetPictureOffsetX(row.offsetX);
  b.SetPictureOffsetY(row.offsetY);
  D::DrawButton(b, row.state);
  EXPECT_EQ(D::imgPicture(b).Left(), row.expected.x());
  EXPECT_EQ(D::imgPicture(b).Top(), row.expected.y());
  EXPECT_EQ(At(b.Image(), row.expected.x(), row.expected.y()), 'g');
  EXPECT_EQ(At(b.Image(), row.expected.x() + 15, row.expected.y()), 'r');
}

// A 16-pixel picture on a 25-pixel face centres at (25 - 16) / 2 = 4, which is raised to 6 for a
// face, and pressed (state 0) adds one each way. Offsets then give 6 - 2 = 4 and 6 - 4 = 2. A
// 41-high face gives (41 - 16) / 2 = 12, and the skinned appearance on a 10-high button gives -3,
// raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePlacementTest,
    ::testing::Values(
        PlacementCase{"FaceNormalTopRaisedFromFourToSix", 25, 1, 1, 0, 0, {6, 6}},
        PlacementCase{"FacePressedOneRightAndDown", 25, 1, 0, 0, 0, {7, 7}},
        PlacementCase{"FaceHotAsNormal", 25, 1, 2, 0, 0, {6, 6}},
        PlacementCase{"FlatFaceAsThreeDimensional", 25, 0, 1, 0, 0, {6, 6}},
        PlacementCase{"SkinnedAppearanceNoMargin", 25, 2, 1, 0, 0, {0, 4}},
        PlacementCase{"SkinnedAppearancePressed", 25, 2, 0, 0, 0, {1, 5}},
        PlacementCase{"OffsetsApplyAfterTheMinimum", 25, 1, 1, -2, -4, {4, 2}},
        PlacementCase{"OffsetsAddToThePressedShift", 25, 1, 0, -2, -4, {5, 3}},
        PlacementCase{"TallFaceCentresVertically", 41, 1, 1, 0, 0, {6, 12}},
        PlacementCase{"ShortSkinnedAppearanceRaisedToZero", 10, 2, 1, 0, 0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Offsets at the ends of the 32-bit range put the picture far off the face
// instead of wrapping round onto it; the caption centred beside it stays
// computable.
TEST_F(PictureFixture, OffsetsAtTheEndsOfTheRangeDrawNoPicture) {
  for (const std::int32_t offset : {std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()}) {
    // A new button for each offset, so the first pass leaves no ink for the second.
    ButtonEx& b = host.AddButton(81, 25);
    b.SetCaption(QString());
    b.SetPicture(PictureOf(Marked16()));
    b.SetPictureOffsetX(offset);
    b.SetPictureOffsetY(offset);
    // Setting the caption after the offsets redraws, with text beside a picture that sits far off
    // the face.
    b.SetCaption(QStringLiteral("Split"));
    for (int y = 0; y < b.Image().height(); ++y) {
      for (int x = 0; x < b.Image().width(); ++x) {
        // g is Marked16's top-left pixel, so no g anywhere means the picture did not wrap round
        // onto the face.
        ASSERT_NE(At(b.Image(), x, y), 'g') << offset << " at " << x << ", " << y;
      }
    }
    // The holder's Left keeps the sign of the offset, which would flip if the sum wrapped.
    EXPECT_EQ(D::imgPicture(b).Left() > 0, offset > 0);
  }
}

TEST_F(PictureFixture, HolderFollowsTheSizeOfItsPicture) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  // With no caption a 20 x 10 picture sits at left 6, so its last column is 6 + 20 - 1 = 25:
  // column 25 holds r and column 26 does not.
  b.SetPicture(Solid(20, 10, 'r'));
  EXPECT_EQ(D::imgPicture(b).Width(), 20);
  EXPECT_EQ(D::imgPicture(b).Height(), 10);
  // 12 - 5 = 7 from the holder's own height.
  EXPECT_EQ(D::imgPicture(b).Top(), 7);
  EXPECT_EQ(At(b.Image(), 25, 16), 'r');
  EXPECT_NE(At(b.Image(), 26, 16), 'r');
}

TEST_F(PictureFixture, NoPictureDrawsNothingAndTheHolderStaysWhereItWas) {
  ButtonEx& b = host.AddButton();
  const double left = D::imgPicture(b).Left();
  const double top = D::imgPicture(b).Top();
  // A null picture followed by a pressed draw must not move the holder.
  b.SetPicture(nullptr);
  D::DrawButton(b, 0);
  EXPECT_EQ(D::imgPicture(b).Left(), left);
  EXPECT_EQ(D::imgPicture(b).Top(), top);
}

TEST_F(PictureFixture, EmptyStatePictureLeavesTheHolderAtItsLastPlace) {
  ButtonEx& b = host.AddButton();
  b.SetPicture(PictureOf(Marked16()));  // PictureDown stays an empty picture
  // State 1 places the picture at (6, 6). State 0 would shift it to (7, 7), but PictureDown is
  // empty, so nothing is drawn and the holder stays put.
  D::DrawButton(b, 1);
  ASSERT_EQ(QPointF(D::imgPicture(b).Left(), D::imgPicture(b).Top()), QPointF(6, 6));
  D::DrawButton(b, 0);
  EXPECT_EQ(QPointF(D::imgPicture(b).Left(), D::imgPicture(b).Top()), QPointF(6, 6));
  EXPECT_TRUE(InkOf(b.Image(), 'g').empty());
  EXPECT_TRUE(InkOf(b.Image(), 'r').empty());
}

TEST_F(PictureFixture, TransparentColourMinusOneLeavesOutTheColourAtOneOne) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetTransparentColor(kFromSource);
  QImage image = Marked16();
  image.setPixel(1, 1, Colour('y'));
  image.setPixel(5, 5, Colour('y'));
  b.SetPicture(PictureOf(image));
  // The picture lands at (6, 6). With -1 the colour is its (1, 1), y, so (7, 7) and (11, 11),
  // which are image (1, 1) and (5, 5), show the face; (6, 6) keeps the g at image (0, 0) and (12,
  // 12) the r at image (6, 6).
  D::DrawButton(b, 1);
  EXPECT_EQ(At(b.Image(), 6, 6), 'g');
  EXPECT_EQ(At(b.Image(), 7, 7), 'f');
  EXPECT_EQ(At(b.Image(), 11, 11), 'f');
  EXPECT_EQ(At(b.Image(), 12, 12), 'r');
}

TEST_F(PictureFixture, PictureAllOfTheColourAtOneOneDrawsNothing) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetTransparentColor(kFromSource);
  // Every pixel equals the colour at (1, 1), so the whole picture is left out.
  b.SetPicture(Solid(16, 16, 'y'));
  D::DrawButton(b, 1);
  EXPECT_TRUE(InkOf(b.Image(), 'y').empty());
}

// --- Which picture each state draws, and how ---

// 16 x 16: blue (transparent) frame, green inside with a yellow dot.
QImage Framed16() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Colour('b'));
  for (int y = 1; y < 15; ++y) {
    for (int x = 1; x < 15; ++x) image.setPixel(x, y, Colour('g'));
  }
  image.setPixel(8, 8, Colour('y'));
  return image;
}

// 16 x 16: blue, with a 4 x 4 cyan block at (2, 2).
QImage Small16() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Colour('b'));
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) image.setPixel(x, y, Colour('c'));
  }
  return image;
}

struct StatePictureCase {
  const char* name;
  bool highlightPicture;
  bool enabled;
  bool disabledPicture;  // PictureDisabled set to Small16, else null
  std::int32_t state;
  QPoint at;  // where the picture's (0, 0) lands
  // What the surface shows at the picture's (0, 0), (1, 1), (3, 3), (8, 8).
  std::string expected;
};

class StatePictureTest : public PictureFixture,
                         public ::testing::WithParamInterface<StatePictureCase> {};

TEST_P(StatePictureTest, DrawsThePictureOrItsSilhouette) {
  const StatePictureCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetHighlightColor(Ole('r'));
  b.SetPicture(PictureOf(Framed16()));
  // PictureDown and PictureOver are null, unlike the empty objects of a new instance, so pressed
  // and hot fall back to Picture; Framed16's blue frame is the transparent colour.
  b.SetPictureDown(nullptr);
  b.SetPictureOver(nullptr);
  b.SetPictureDisabled(row.disabledPicture ? PictureOf(Small16()) : nullptr);
  b.SetHighlightPicture(row.highlightPicture);
  b.SetEnabled(row.enabled);
  D::DrawButton(b, row.state);
  const QImage& face = b.Image();
  std::string shown;
  // Samples the diagonal at 0, 1, 3 and 8 from where the picture's (0, 0) lands, which for
  // Framed16 is frame, inside, inside and dot.
  for (int d : {0, 1, 3, 8}) shown += At(face, row.at.x() + d, row.at.y() + d);
  EXPECT_EQ(shown, row.expected);
}

// With HighlightPicture, hot and pressed draw the shape, every pixel unlike the top-left blue, in
// HighlightColor r, and disabled draws it in s. With PictureDisabled set, Small16's cyan block
// covers only the (3, 3) sample, so the samples read f f s f or f f c f.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatePictureTest,
    ::testing::Values(
        StatePictureCase{"NormalDrawsThePictureItself", true, true, false, 1, {6, 6}, "fggy"},
        StatePictureCase{"HotDrawsTheShapeInHighlightColor", true, true, false, 2, {6, 6}, "frrr"},
        StatePictureCase{"PressedDrawsTheShapeOneRightAndDown", true, true, false, 0, {7, 7},
                         "frrr"},
        StatePictureCase{"WithoutHighlightHotDrawsThePicture", false, true, false, 2, {6, 6},
                         "fggy"},
        StatePictureCase{"DisabledHighlightedDrawsPictureShapeInGreyText", true, false, false, 1,
                         {6, 6}, "fsss"},
        StatePictureCase{"DisabledHighlightedDrawsPictureDisabledShapeInGreyText", true, false,
                         true, 1, {6, 6}, "ffsf"},
        StatePictureCase{"DisabledPlainCopiesThePictureLeavingOutTransparentColor", false, false,
                         false, 1, {6, 6}, "fggy"},
        StatePictureCase{"DisabledPlainCopiesPictureDisabled", false, false, true, 1, {6, 6},
                         "ffcf"},
        StatePictureCase{"DisabledPressedIsPlacedWithoutThePressedShift", false, false, false, 0,
                         {6, 6}, "fggy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFixture, DisabledPictureShapeIsGreyWherePictureDisabledHasInk) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetPicture(PictureOf(Framed16()));
  b.SetPictureDisabled(PictureOf(Small16()));
  b.SetHighlightPicture(true);
  b.SetEnabled(false);
  // Small16's cyan block covers image 2..5 both ways and lands at 8..11; the 6 x 6 rect from (7,
  // 7) shows it as s inside a ring of face.
  EXPECT_EQ(Letters(b.Image(), QRect(7, 7, 6, 6)),
            (Rows{"ffffff", "fssssf", "fssssf", "fssssf", "fssssf", "ffffff"}));
}

TEST_F(PictureFixture, NewInstanceWithPictureShowsNoPictureWhenHotOrPressed) {
  // Its state pictures are empty objects, which do not fall back.
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetPicture(PictureOf(Framed16()));
  // States 0 and 2 find empty PictureDown and PictureOver, so none of Picture's g appears; state 1
  // then shows it.
  for (std::int32_t state : {0, 2}) {
    D::DrawButton(b, state);
    EXPECT_TRUE(InkOf(b.Image(), 'g').empty()) << state;
  }
  D::DrawButton(b, 1);
  EXPECT_FALSE(InkOf(b.Image(), 'g').empty());
}

TEST_F(PictureFixture, StatePictureReplacesPictureForItsState) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetPicture(PictureOf(Framed16()));
  b.SetPictureOver(PictureOf(Small16()));
  // Hot draws PictureOver; surface (8, 8) is Small16's (2, 2), which is cyan, and no g from
  // Picture shows.
  D::DrawButton(b, 2);
  EXPECT_EQ(At(b.Image(), 8, 8), 'c');
  EXPECT_TRUE(InkOf(b.Image(), 'g').empty());
}

TEST_F(PictureFixture, FocusPictureIsForStateFourOnly) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetPicture(PictureOf(Framed16()));
  b.SetPictureFocus(PictureOf(Small16()));
  // State 4 draws PictureFocus; state 1 draws Picture again, whose (2, 2) is g.
  D::DrawButton(b, 4);
  EXPECT_EQ(At(b.Image(), 8, 8), 'c');
  D::DrawButton(b, 1);
  EXPECT_EQ(At(b.Image(), 8, 8), 'g');
}

// --- DrawHighlight and ClearHighlight ---

TEST_F(PictureFixture, DrawHighlightInvertsEveryOtherPixelOfTheOutline) {
  ButtonEx& b = host.AddButton();
  // BorderStyle 0 and no caption leave a plain face, so any change comes from the highlight alone.
  b.SetBorderStyle(0);
  b.SetCaption(QString());
  const QImage before = b.Image().copy();
  b.DrawHighlight();
  // Alternate pixels along the outline are inverted: (0, 0) is, (1, 0) is not, the far corner (80,
  // 24) of the 81 x 25 face is, and the centre is untouched.
  EXPECT_EQ(At(b.Image(), 0, 0), 'i');
  EXPECT_EQ(At(b.Image(), 1, 0), 'f');
  EXPECT_EQ(At(b.Image(), 80, 24), 'i');
  EXPECT_EQ(At(b.Image(), 40, 12), 'f');
  EXPECT_NE(b.Image(), before);
}

TEST_F(PictureFixture, DrawHighlightTwiceLeavesTheSurfaceAsBefore) {
  ButtonEx& b = host.AddButton();
  const QImage before = b.Image().copy();
  // Inversion undoes itself, so a second call restores the image exactly.
  b.DrawHighlight();
  b.DrawHighlight();
  EXPECT_EQ(b.Image(), before);
}

TEST_F(PictureFixture, DrawHighlightKeepsTheForeColour) {
  ButtonEx& b = host.AddButton();
  // Drawing the outline must leave the surface's fore colour as it found it.
  const OLE_COLOR foreColour = D::Surface(b).SurfaceForeColor();
  b.DrawHighlight();
  EXPECT_EQ(D::Surface(b).SurfaceForeColor(), foreColour);
}

TEST_F(PictureFixture, ClearHighlightRedrawsInDrawnStateWithoutTheRectangle) {
  ButtonEx& b = host.AddButton();
  // Value 2 draws the button hot; ClearHighlight must redraw that same state, without the
  // rectangle.
  b.SetValue(2);
  const QImage hot = b.Image().copy();
  b.DrawHighlight();
  b.ClearHighlight();
  EXPECT_EQ(b.Image(), hot);
  EXPECT_EQ(D::DrawnState(b), 2);
}

}  // namespace
