/*
 * Checks StdPicture. The empty picture has handle 0, type None and no size. An image's size is
 * reported in HIMETRIC. Each image gets its own non-zero handle, until a null image empties the
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/StdPicture.h"

using namespace velto;

TEST(StdPicture, EmptyPictureHasHandleZeroAndNoSize) {
  const StdPictureRef picture = NewEmptyPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Handle(), 0);
  EXPECT_EQ(picture->Type(), StdPicture::None);
  EXPECT_EQ(picture->Width(), 0);
  EXPECT_EQ(picture->Height(), 0);
}

TEST(StdPicture, SizeInHimetric) {
  QImage image(16, 100, QImage::Format_RGB32);
  image.fill(Qt::red);
  const StdPicture picture(image, StdPicture::Icon);
  EXPECT_NE(picture.Handle(), 0);
  EXPECT_EQ(picture.Type(), StdPicture::Icon);
  // 16 × 2540 / 96 = 423.3, which gives 423. 100 pixels give 2645.8, which gives 2646.
  EXPECT_EQ(picture.Width(), 423);
  EXPECT_EQ(picture.Height(), 2646);
}

TEST(StdPicture, EachImageGetsItsOwnHandleAndANullImageEmptiesIt) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::blue);
  StdPicture a(image, StdPicture::Bitmap);
  const StdPicture b(image, StdPicture::Bitmap);
  EXPECT_NE(a.Handle(), b.Handle());
  a.SetImage(QImage(), StdPicture::Bitmap);
  EXPECT_EQ(a.Handle(), 0);
  EXPECT_TRUE(a.Image().isNull());
}
