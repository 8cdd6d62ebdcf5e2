/*
 * Pins down the behaviour of the device-context calls that drawing code builds on. It covers the
 * colours, bitmap and font of a fresh compatible context, the one-owner rule for selected bitmaps,
 * and what deleting selected, stock or dead objects returns. It also covers the colour setters,
 * pixel reads and writes with their bounds and black-or-white rounding, and contexts that draw
 * straight into a QImage. Each test makes its own contexts and objects and releases them in the
 * order the rules demand: an object is selected out before it is deleted. Paint and Picture turn
 * letter rows into canvas pixels and back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/gdi/GdiTestSupport.h"

using namespace velto;

using namespace gditest;

namespace {

// Black text on white matters wherever one-bit pixels are turned into colour through a fresh
// context.
TEST(CreateCompatibleDC, FreshContextHasBlackTextOnWhiteBackground) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  DeleteDC(dc);
}

// The default bitmap is one two-colour pixel that reads black, so (1, 0) is already outside it.
TEST(CreateCompatibleDC, FreshContextHoldsOnePixelTwoColourBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(dc->IsMono());
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
  DeleteDC(dc);
}

TEST(CreateCompatibleDC, FreshContextHasSystemFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(dc->font, GetStockObject(SYSTEM_FONT));
  DeleteDC(dc);
}

// Passing a deleted context gives null rather than a new context.
TEST(CreateCompatibleDC, DeadContextArgumentGivesNoContext) {
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  EXPECT_EQ(CreateCompatibleDC(dc), nullptr);
}

// Selection returns what it replaces, starting from the stock default bitmap. Putting that back
// frees both bitmaps, so each DeleteObject succeeds.
TEST(SelectObject, ReturnsTheBitmapItReplaces) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP first = CreateBitmap(2, 2, 1, 32, nullptr);
  HBITMAP second = CreateBitmap(2, 2, 1, 1, nullptr);
  HGDIOBJ original = SelectObject(dc, first);
  EXPECT_EQ(original, GetStockObject(DEFAULT_BITMAP));
  EXPECT_EQ(SelectObject(dc, second), first);
  EXPECT_EQ(SelectObject(dc, original), second);
  DeleteDC(dc);
  EXPECT_NE(DeleteObject(first), 0);
  EXPECT_NE(DeleteObject(second), 0);
}

// A bitmap lives in one context at a time. Context two is refused while one holds the bitmap, and
// accepted once one has put its old bitmap back.
TEST(SelectObject, BitmapSelectedElsewhereIsRefused) {
  HDC one = CreateCompatibleDC(nullptr);
  HDC two = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(one, bitmap);
  EXPECT_EQ(SelectObject(two, bitmap), nullptr);
  SelectObject(one, old);
  HGDIOBJ oldTwo = SelectObject(two, bitmap);
  EXPECT_NE(oldTwo, nullptr);
  SelectObject(two, oldTwo);
  DeleteDC(one);
  DeleteDC(two);
  DeleteObject(bitmap);
}

// A context over an image takes its pixels from the image, and selecting a bitmap into it returns
// null.
TEST(SelectObject, ContextOverImageRefusesBitmaps) {
  ImageCanvas surface(2, 2, RGB(0, 0, 0));
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  EXPECT_EQ(SelectObject(surface.dc(), bitmap), nullptr);
  DeleteObject(bitmap);
}

TEST(SelectObject, ReturnsTheFontItReplaces) {
  ImageCanvas surface(2, 2, RGB(0, 0, 0));
  // The font is made from a point size; the first selection replaces the stock system font.
  HFONT font = CreateFontForPoints("Tahoma", 8.25, FW_NORMAL, false, false, false, ANSI_CHARSET);
  HGDIOBJ old = SelectObject(surface.dc(), font);
  EXPECT_EQ(old, GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(surface.dc(), old), font);
  EXPECT_NE(DeleteObject(font), 0);
}

// A handle that has already been deleted cannot be selected.
TEST(SelectObject, DeadObjectIsRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
  DeleteObject(bitmap);
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  DeleteDC(dc);
}

// Deleting a selected bitmap fails with 0 and keeps it. Once it is selected out, the same handle
// deletes.
TEST(DeleteObject, SelectedBitmapIsKept) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(DeleteObject(bitmap), 0);
  SelectObject(dc, old);
  EXPECT_NE(DeleteObject(bitmap), 0);
  DeleteDC(dc);
}

TEST(DeleteObject, SelectedFontIsKept) {
  ImageCanvas surface(2, 2, RGB(0, 0, 0));
  HFONT font = CreateFontForPoints("Tahoma", 8.25, FW_NORMAL, false, false, false, ANSI_CHARSET);
  HGDIOBJ old = SelectObject(surface.dc(), font);
  EXPECT_EQ(DeleteObject(font), 0);
  SelectObject(surface.dc(), old);
  EXPECT_NE(DeleteObject(font), 0);
}

TEST(DeleteObject, DeletingTwiceFailsTheSecondTime) {
  HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
  EXPECT_NE(DeleteObject(bitmap), 0);
  EXPECT_EQ(DeleteObject(bitmap), 0);
}

// Deleting a stock object reports success, but the object lives on: a new context still reads its
// black default pixel.
TEST(DeleteObject, StockObjectsSurvive) {
  EXPECT_NE(DeleteObject(GetStockObject(SYSTEM_FONT)), 0);
  EXPECT_NE(DeleteObject(GetStockObject(DEFAULT_BITMAP)), 0);
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  DeleteDC(dc);
}

// Deleting the context lets go of its bitmap without a select-back, so the bitmap can then be
// deleted.
TEST(DeleteObject, BitmapOutlivesTheContextItWasSelectedInto) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(1, 1, 1, 32, nullptr);
  SelectObject(dc, bitmap);
  EXPECT_NE(DeleteDC(dc), 0);
  EXPECT_NE(DeleteObject(bitmap), 0);
}

TEST(DeleteDC, DeletingTwiceFailsTheSecondTime) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_NE(DeleteDC(dc), 0);
  EXPECT_EQ(DeleteDC(dc), 0);
}

// The setter stores a high-bit colour value as given, and GetBkColor returns it unresolved.
TEST(SetBkColor, ReturnsThePreviousColour) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, 0x8000000F), RGB(1, 2, 3));
  EXPECT_EQ(GetBkColor(dc), 0x8000000Fu);
  DeleteDC(dc);
}

TEST(SetTextColor, ReturnsThePreviousColour) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetTextColor(dc, RGB(9, 8, 7)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(9, 8, 7));
  DeleteDC(dc);
}

// Both setters report CLR_INVALID on a deleted context.
TEST(SetBkColor, DeadContextGivesInvalidColour) {
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
}

struct PixelProbe {
  const char* name;
  int x;
  int y;
  COLORREF expected;
};

void PrintTo(const PixelProbe& row, std::ostream* os) { *os << row.name; }

class GetPixelOnTwoByTwo : public ::testing::TestWithParam<PixelProbe> {};

// Each probe reads one pixel of the painted 2 x 2 colour canvas; a coordinate below 0 or at 2
// gives CLR_INVALID.
TEST_P(GetPixelOnTwoByTwo, ReadsColourOrInvalid) {
  MemoryCanvas canvas(2, 2, false);
  Paint(canvas.dc(), {"rg", "bw"});
  const PixelProbe& row = GetParam();
  EXPECT_EQ(GetPixel(canvas.dc(), row.x, row.y), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetPixelOnTwoByTwo,
                         ::testing::Values(PixelProbe{"TopLeftRed", 0, 0, RGB(255, 0, 0)},
                                           PixelProbe{"TopRightGreen", 1, 0, RGB(0, 255, 0)},
                                           PixelProbe{"BottomLeftBlue", 0, 1, RGB(0, 0, 255)},
                                           PixelProbe{"BottomRightWhite", 1, 1, RGB(255, 255, 255)},
                                           PixelProbe{"LeftOfImage", -1, 0, CLR_INVALID},
                                           PixelProbe{"AboveImage", 0, -1, CLR_INVALID},
                                           PixelProbe{"RightOfImage", 2, 0, CLR_INVALID},
                                           PixelProbe{"BelowImage", 0, 2, CLR_INVALID}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MonoPixel {
  const char* name;
  COLORREF given;
  COLORREF taken;
};

void PrintTo(const MonoPixel& row, std::ostream* os) { *os << row.name; }

class SetPixelOnTwoColour : public ::testing::TestWithParam<MonoPixel> {};

// SetPixel returns the colour actually stored. A pixel turns white when its channels sum to at
// least 384. So 128 + 128 + 128 = 384 is white, 128 + 128 + 127 = 383 is black, face grey at 576
// is white, and pure red at 255 is black.
TEST_P(SetPixelOnTwoColour, TakesBlackOrWhite) {
  MemoryCanvas canvas(1, 1, true);
  const MonoPixel& row = GetParam();
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, row.given), row.taken);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), row.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetPixelOnTwoColour,
    ::testing::Values(MonoPixel{"White", RGB(255, 255, 255), RGB(255, 255, 255)},
                      MonoPixel{"Black", RGB(0, 0, 0), RGB(0, 0, 0)},
                      MonoPixel{"ButtonFaceGreyIsWhite", RGB(192, 192, 192), RGB(255, 255, 255)},
                      MonoPixel{"ChannelSum383IsBlack", RGB(128, 128, 127), RGB(0, 0, 0)},
                      MonoPixel{"ChannelSum384IsWhite", RGB(128, 128, 128), RGB(255, 255, 255)},
                      MonoPixel{"PureRedIsBlack", RGB(255, 0, 0), RGB(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The write at x = 1 is outside the 1 x 1 canvas, and the black pixel inside stays as it was.
TEST(SetPixel, OutsideGivesInvalidColourAndChangesNothing) {
  MemoryCanvas canvas(1, 1, false);
  EXPECT_EQ(SetPixel(canvas.dc(), 1, 0, RGB(255, 0, 0)), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(0, 0, 0));
}

// With the classic scheme pinned, the high-bit value resolves to (0, 0, 128), and SetPixel returns
// that resolved colour.
TEST(SetPixel, SystemColourIsLookedUp) {
  PinnedSysColors classic;
  MemoryCanvas canvas(1, 1, false);
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, 0x8000000D), RGB(0, 0, 128));
}

// The context writes into the image's own pixels and sees changes made through QImage. The image
// keeps what was drawn after the context is gone.
TEST(CreateDCForImage, DrawsOnTheImageInPlace) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  HDC dc = CreateDCForImage(&image);
  SetPixel(dc, 2, 1, RGB(255, 0, 0));
  EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 0));
  image.setPixel(0, 0, qRgb(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
  DeleteDC(dc);
  EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 0));
}

// The context follows the QImage object rather than its first buffer. After assignment it writes
// into the new 4 x 3 premultiplied image, and the pixel lands fully opaque.
TEST(CreateDCForImage, FollowsTheImageWhenItIsReplaced) {
  QImage image(1, 1, QImage::Format_RGB32);
  HDC dc = CreateDCForImage(&image);
  image = QImage(4, 3, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  EXPECT_EQ(SetPixel(dc, 3, 2, RGB(0, 255, 0)), RGB(0, 255, 0));
  EXPECT_EQ(image.pixel(3, 2), qRgba(0, 255, 0, 255));
  DeleteDC(dc);
}

// An RGB888 image is converted in place on first access. The image itself is left in Format_RGB32
// with its colours kept.
TEST(CreateDCForImage, OtherFormatIsConvertedOnFirstUse) {
  QImage image(2, 1, QImage::Format_RGB888);
  image.fill(QColor(10, 20, 30));
  HDC dc = CreateDCForImage(&image);
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(10, 20, 30));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  DeleteDC(dc);
}

// A Format_Mono image makes a two-colour context, and writing white sets colour index 1 in the
// image.
TEST(CreateDCForImage, TwoColourImageIsATwoColourContext) {
  QImage image(8, 1, QImage::Format_Mono);
  image.fill(0);
  HDC dc = CreateDCForImage(&image);
  EXPECT_TRUE(dc->IsMono());
  SetPixel(dc, 3, 0, RGB(255, 255, 255));
  EXPECT_EQ(image.pixelIndex(3, 0), 1);
  DeleteDC(dc);
}

// A device pixel ratio of 2 does not scale coordinates: (3, 3) is image pixel (3, 3).
TEST(CreateDCForImage, CoordinatesArePixelsWhateverTheDevicePixelRatio) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::black);
  image.setDevicePixelRatio(2.0);
  HDC dc = CreateDCForImage(&image);
  SetPixel(dc, 3, 3, RGB(255, 255, 255));
  EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
  DeleteDC(dc);
}

TEST(CreateDCForImage, NoImageGivesNoContext) { EXPECT_EQ(CreateDCForImage(nullptr), nullptr); }

}  // namespace
