/*
 * Checks PictureBox. Its twip placement becomes pixels when it is built. Its back colour fills the
 * image that holds what the box shows, and a picture is drawn at the top-left over that colour.
 * AutoSize takes the picture's size, and resizing keeps the pixels that still overlap. Solid
 * builds a one-colour bitmap picture for these checks.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/PictureBox.h"

using namespace velto;

namespace {

StdPictureRef Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return std::make_shared<StdPicture>(image, StdPicture::Bitmap);
}

}  // namespace

TEST(PictureBox, DesignPlacementInTwipsBecomesPixels) {
  // Arguments are left, top, width and height in twips. Dividing by 15 gives 16, 48, 81 and 33
  // pixels.
  const PictureBox box(240, 720, 1215, 495);
  EXPECT_DOUBLE_EQ(box.Left(), 16);
  EXPECT_DOUBLE_EQ(box.Top(), 48);
  EXPECT_DOUBLE_EQ(box.Width(), 81);
  EXPECT_DOUBLE_EQ(box.Height(), 33);
  EXPECT_EQ(box.Image().size(), QSize(81, 33));
  // A new box starts in the system button face and button text colours, and hidden.
  EXPECT_EQ(box.Image().pixel(40, 20), qRgb(192, 192, 192));  // button face
  EXPECT_EQ(box.ForeColor(), 0x80000012u);
  EXPECT_FALSE(box.Visible());
}

TEST(PictureBox, SettingTheBackColourFillsTheWholeBox) {
  // 150 twips makes a 10 × 10 pixel box.
  PictureBox box(0, 0, 150, 150);
  box.SetBackColor(0x000000FF);
  EXPECT_EQ(box.Image().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(box.Image().pixel(9, 9), qRgb(255, 0, 0));
}

TEST(PictureBox, PictureSitsAtTheTopLeftOverTheBackColour) {
  PictureBox box(0, 0, 150, 150);
  box.SetPicture(Solid(4, 3, qRgb(0, 255, 0)));
  EXPECT_EQ(box.Image().pixel(3, 2), qRgb(0, 255, 0));
  EXPECT_EQ(box.Image().pixel(4, 2), qRgb(192, 192, 192));
  EXPECT_EQ(box.Image().size(), QSize(10, 10));
  box.SetBackColor(0x00FFFFFF);  // the picture stays over the new colour
  EXPECT_EQ(box.Image().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(box.Image().pixel(9, 9), qRgb(255, 255, 255));
}

TEST(PictureBox, AutoSizeTakesThePictureSize) {
  // AutoSize is turned on first, so setting the picture resizes the 81 × 33 box to 16 × 16.
  PictureBox box(0, 0, 1215, 495);
  box.SetAutoSize(true);
  box.SetPicture(Solid(16, 16, qRgb(1, 2, 3)));
  EXPECT_DOUBLE_EQ(box.Width(), 16);
  EXPECT_DOUBLE_EQ(box.Height(), 16);
  EXPECT_EQ(box.Image().size(), QSize(16, 16));
}

TEST(PictureBox, EmptyOrNullPictureLeavesOnlyTheBackColour) {
  PictureBox box(0, 0, 60, 60);
  box.SetPicture(Solid(4, 4, qRgb(0, 0, 0)));
  box.SetPicture(NewEmptyPicture());
  EXPECT_EQ(box.Image().pixel(0, 0), qRgb(192, 192, 192));
  box.SetPicture(nullptr);
  // A null picture stays null and is not swapped for an empty picture.
  EXPECT_EQ(box.Picture(), nullptr);
  EXPECT_EQ(box.Image().pixel(0, 0), qRgb(192, 192, 192));
}

TEST(PictureBox, ResizingKeepsWhatOverlaps) {
  // 30 twips gives a 2 × 2 image. SetWidth and SetHeight take pixels here, growing it to 5 × 4
  // with the new area in the back colour.
  PictureBox box(0, 0, 30, 30);
  box.Image().setPixel(1, 1, qRgb(9, 9, 9));
  box.SetWidth(5);
  box.SetHeight(4);
  EXPECT_EQ(box.Image().size(), QSize(5, 4));
  EXPECT_EQ(box.Image().pixel(1, 1), qRgb(9, 9, 9));
  EXPECT_EQ(box.Image().pixel(4, 3), qRgb(192, 192, 192));
}
