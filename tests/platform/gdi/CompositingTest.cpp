// The button's picture compositing is built from these calls: a transparent
// copy through a mask, and a one-colour silhouette. The recipes below are
// written out step by step from the primitives to show that the raster
// transfers, their conversions and the fresh-context colours combine to the
// intended results.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// Copies w x h of source at (sx, sy) to (dx, dy) of dc, leaving out the
// pixels of colour transparent.
void TransparentCopy(HDC dc, HDC source, int dx, int dy, int sx, int sy, int w, int h,
                     COLORREF transparent) {
  // Four scratch contexts are made from dc. Two hold one-bit bitmaps for the mask and its inverse,
  // and two hold bitmaps compatible with dc for the colour work. Being fresh, they have black text
  // on a white background. That decides how one-bit pixels turn into colour in the SRCAND steps
  // below.
  HDC mask = CreateCompatibleDC(dc);
  HDC inverse = CreateCompatibleDC(dc);
  HDC background = CreateCompatibleDC(dc);
  HDC picture = CreateCompatibleDC(dc);
  HBITMAP maskBitmap = CreateBitmap(w, h, 1, 1, nullptr);
  HBITMAP inverseBitmap = CreateBitmap(w, h, 1, 1, nullptr);
  HBITMAP backgroundBitmap = CreateCompatibleBitmap(dc, w, h);
  HBITMAP pictureBitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ oldMask = SelectObject(mask, maskBitmap);
  HGDIOBJ oldInverse = SelectObject(inverse, inverseBitmap);
  HGDIOBJ oldBackground = SelectObject(background, backgroundBitmap);
  HGDIOBJ oldPicture = SelectObject(picture, pictureBitmap);

  // Copying colour into a one-bit bitmap gives a white bit where the source pixel equals the
  // source's background colour and a black bit elsewhere. Setting that colour to transparent
  // therefore marks the left-out pixels white in the mask. The old colour goes back at once, and
  // the parametrised test checks that the holder's background is white again afterwards.
  const COLORREF oldColour = SetBkColor(source, transparent);
  BitBlt(mask, 0, 0, w, h, source, sx, sy, SRCCOPY);
  SetBkColor(source, oldColour);
  // The inverse is white on the pixels to draw and black on the left-out ones.
  BitBlt(inverse, 0, 0, w, h, mask, 0, 0, NOTSRCCOPY);
  // This cuts out the destination. The mask turns into colour through this fresh context: white
  // bits become its white background and black bits its black text. ANDing keeps the surface under
  // left-out pixels and leaves black where the picture goes.
  BitBlt(background, 0, 0, w, h, dc, dx, dy, SRCCOPY);
  BitBlt(background, 0, 0, w, h, mask, 0, 0, SRCAND);
  // The picture is cut the same way with the inverse: source colours stay on drawn pixels and
  // left-out ones become black.
  BitBlt(picture, 0, 0, w, h, source, sx, sy, SRCCOPY);
  BitBlt(picture, 0, 0, w, h, inverse, 0, 0, SRCAND);
  // Each pixel now has black on one side, so XOR joins the two: surface XOR black keeps the
  // surface, and black XOR source gives the source. Only the final copy touches dc, so dc's own
  // text and background colours play no part.
  BitBlt(background, 0, 0, w, h, picture, 0, 0, SRCINVERT);
  BitBlt(dc, dx, dy, w, h, background, 0, 0, SRCCOPY);

  // Each old bitmap is selected back before its bitmap is deleted, because DeleteObject refuses a
  // bitmap still selected into a context. The contexts are deleted last.
  SelectObject(mask, oldMask);
  DeleteObject(maskBitmap);
  SelectObject(inverse, oldInverse);
  DeleteObject(inverseBitmap);
  SelectObject(background, oldBackground);
  DeleteObject(backgroundBitmap);
  SelectObject(picture, oldPicture);
  DeleteObject(pictureBitmap);
  DeleteDC(mask);
  DeleteDC(inverse);
  DeleteDC(background);
  DeleteDC(picture);
}

// One compositing case. Surface and source are rows of legend letters, the whole source is copied
// to (dx, dy), and expected is the surface afterwards.
struct TransparentCase {
  const char* name;
  Rows surface;
  Rows source;
  int dx;
  int dy;
  COLORREF transparent;
  Rows expected;
};

// Makes gtest print a case by its name in failure messages.
void PrintTo(const TransparentCase& row, std::ostream* os) { *os << row.name; }

class TransparentCopyRecipe : public ::testing::TestWithParam<TransparentCase> {};

TEST_P(TransparentCopyRecipe, KeepsSurfaceWhereSourceHasTransparentColour) {
  const TransparentCase& row = GetParam();
  // Sizes come from the rows, so every case needs at least one row.
  const int width = static_cast<int>(row.surface[0].size());
  const int height = static_cast<int>(row.surface.size());
  const int w = static_cast<int>(row.source[0].size());
  const int h = static_cast<int>(row.source.size());
  ImageCanvas surface(width, height, RGB(0, 0, 0));
  ImageCanvas holder(w, h, RGB(0, 0, 0));
  Paint(surface.dc(), row.surface);
  Paint(holder.dc(), row.source);
  // The surface's own colours must play no part.
  SetTextColor(surface.dc(), RGB(255, 0, 255));
  SetBkColor(surface.dc(), RGB(0, 255, 255));

  // The whole source, from its (0, 0), is copied to the case's offset.
  TransparentCopy(surface.dc(), holder.dc(), row.dx, row.dy, 0, 0, w, h, row.transparent);

  EXPECT_EQ(Picture(surface.dc(), width, height), row.expected);
  EXPECT_EQ(GetBkColor(holder.dc()), RGB(255, 255, 255)) << "source background restored";
}

// In MagentaLeftOut only the non-magenta source pixels move. The r at source (1, 0) lands at
// surface (2, 1), b at (0, 1) lands at (1, 2), and g at (2, 1) lands at (3, 2).
// PartlyOffTheSurface shows that the part beyond the 2 x 2 surface is dropped. The lambda turns
// each case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransparentCopyRecipe,
    ::testing::Values(
        TransparentCase{"MagentaLeftOut",
                        {"ffff", "ffff", "ffff"},
                        {"mrm", "bmg"},
                        1,
                        1,
                        RGB(255, 0, 255),
                        {"ffff", "ffrf", "fbfg"}},
        TransparentCase{"OverPatternedSurface",
                        {"rgby", "cmkw", "snfr"},
                        {"kw", "wk"},
                        1,
                        0,
                        RGB(255, 255, 255),
                        {"rkby", "cmkw", "snfr"}},
        TransparentCase{"BlackAsTransparentColour",
                        {"yyy", "yyy"},
                        {"kwk", "rkb"},
                        0,
                        0,
                        RGB(0, 0, 0),
                        {"ywy", "ryb"}},
        TransparentCase{"AllPixelsTransparentDrawsNothing",
                        {"rgb", "cmy"},
                        {"ss", "ss"},
                        1,
                        0,
                        RGB(128, 128, 128),
                        {"rgb", "cmy"}},
        TransparentCase{"NoPixelTransparentCopiesAll",
                        {"...", "..."},
                        {"rg", "bw"},
                        1,
                        0,
                        RGB(1, 2, 3),
                        {".rg", ".bw"}},
        TransparentCase{"PartlyOffTheSurface",
                        {"ff", "ff"},
                        {"rm", "mb"},
                        1,
                        1,
                        RGB(255, 0, 255),
                        {"ff", "fr"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A red holder with black as the transparent colour has no left-out pixels, so surface (1, 1)
// turns red and the holder keeps its own red.
TEST(TransparentCopyRecipe, ReleasesEverythingItMade) {
  ImageCanvas surface(3, 3, RGB(0, 0, 0));
  ImageCanvas holder(2, 2, RGB(255, 0, 0));
  TransparentCopy(surface.dc(), holder.dc(), 0, 0, 0, 0, 2, 2, RGB(0, 0, 0));
  // The holder's context is still the one live context over its image.
  EXPECT_EQ(GetPixel(holder.dc(), 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(surface.dc(), 1, 1), RGB(255, 0, 0));
}

// Paints the shape of source (every pixel unlike its top-left one) onto
// destination in colour k XOR the mask surface's text colour.
void Silhouette(HDC source, HDC destination, HDC maskSurface, HDC colourSurface, COLORREF k,
                int dx, int dy, int w, int h) {
  colourSurface->Fill(QRect(0, 0, w, h), k);  // setting its back colour fills it

  // The mask: a two-colour copy, then back to colour through the mask
  // surface's own text and background colours.
  HDC memory = CreateCompatibleDC(maskSurface);
  // The two-colour copy needs a one-bit bitmap so that the colour-to-mono rule applies.
  HBITMAP bitmap = CreateBitmap(w, h, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // With source's background set to its own top-left pixel, every pixel of that colour becomes a
  // white bit. Every other pixel, the shape, becomes a black bit.
  const COLORREF oldColour = SetBkColor(source, GetPixel(source, 0, 0));
  if (BitBlt(memory, 0, 0, w, h, source, 0, 0, SRCCOPY)) {
    SetBkColor(source, oldColour);
    // Mono to colour on maskSurface uses that context's colours: shape bits take its text colour
    // and the rest take its background colour.
    BitBlt(maskSurface, 0, 0, w, h, memory, 0, 0, SRCCOPY);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);

  // XOR with the k fill leaves k XOR mask text on the shape and k XOR mask background everywhere
  // else.
  BitBlt(colourSurface, 0, 0, w, h, maskSurface, 0, 0, SRCINVERT);
  // The top-left pixel is background by definition, so its colour, k XOR mask background, is the
  // one left out and only the shape reaches destination. If mask text equals mask background,
  // shape and background share one colour and nothing is drawn.
  TransparentCopy(destination, colourSurface, dx, dy, 0, 0, w, h, GetPixel(colourSurface, 0, 0));
}

// maskText and maskBackground are set on the mask surface before the call and decide the shape's
// final colour.
struct SilhouetteCase {
  const char* name;
  Rows source;
  COLORREF maskText;
  COLORREF maskBackground;
  COLORREF k;
  Rows expected;  // on a 4 x 3 destination of 'f', drawn at (1, 1)
};

void PrintTo(const SilhouetteCase& row, std::ostream* os) { *os << row.name; }

class SilhouetteRecipe : public ::testing::TestWithParam<SilhouetteCase> {};

TEST_P(SilhouetteRecipe, PaintsTheShapeInOneColour) {
  // The scheme is pinned so that the high-bit colour values in the cases resolve the same way on
  // every run.
  PinnedSysColors classic;
  const SilhouetteCase& row = GetParam();
  const int w = static_cast<int>(row.source[0].size());
  const int h = static_cast<int>(row.source.size());
  ImageCanvas holder(w, h, RGB(0, 0, 0));
  ImageCanvas destination(4, 3, RGB(192, 192, 192));
  // The mask and colour surfaces are larger than the picture; only their top-left w x h is used.
  ImageCanvas maskSurface(w + 2, h + 2, RGB(192, 192, 192));
  ImageCanvas colourSurface(w + 2, h + 2, RGB(192, 192, 192));
  Paint(holder.dc(), row.source);
  SetTextColor(maskSurface.dc(), row.maskText);
  SetBkColor(maskSurface.dc(), row.maskBackground);

  Silhouette(holder.dc(), destination.dc(), maskSurface.dc(), colourSurface.dc(), row.k, 1, 1, w,
             h);

  EXPECT_EQ(Picture(destination.dc(), 4, 3), row.expected);
}

// In NonBlackMaskTextGivesKXorText, k (255, 255, 0) XOR mask text (255, 0, 0) gives (0, 255, 0).
// The two r pixels of "kr"/"rk" therefore show as 'g' at (2, 1) and (1, 2). The background colour
// (255, 255, 0) XOR (192, 192, 192) = (63, 63, 192) is left out. In UniformPictureDrawsNothing
// every pixel matches the top-left one, so the whole mask is background.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilhouetteRecipe,
    ::testing::Values(
        SilhouetteCase{"NavyShapeWithBlackMaskText",
                       {"wrw", "gbw"},
                       0x80000012,
                       0x8000000F,
                       RGB(0, 0, 128),
                       {"ffff", "ffnf", "fnnf"}},
        SilhouetteCase{"GreyTextColourForDisabledPicture",
                       {"yyk", "kyy"},
                       RGB(0, 0, 0),
                       RGB(192, 192, 192),
                       0x80000011,
                       {"ffff", "fffs", "fsff"}},
        SilhouetteCase{"NonBlackMaskTextGivesKXorText",
                       {"kr", "rk"},
                       RGB(255, 0, 0),
                       RGB(192, 192, 192),
                       RGB(255, 255, 0),
                       {"ffff", "ffgf", "fgff"}},
        SilhouetteCase{"UniformPictureDrawsNothing",
                       {"rr", "rr"},
                       RGB(0, 0, 0),
                       RGB(192, 192, 192),
                       RGB(0, 0, 128),
                       {"ffff", "ffff", "ffff"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
