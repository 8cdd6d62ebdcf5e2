/*
 * Sizes are kept as fractional pixels, and the image is kept at those sizes rounded to whole
 * pixels, with at least 1 x 1. Every size change goes through ResizeImage. Every colour or picture
 * change repaints through Cls.
 */
#include "platform/toolkit/PictureBox.h"

#include <algorithm>

#include "common/IntegerRules.h"

namespace velto {

PictureBox::PictureBox(double leftTwips, double topTwips, double widthTwips, double heightTwips)
    : left_(TwipsToPixels(leftTwips)),
      top_(TwipsToPixels(topTwips)),
      width_(TwipsToPixels(widthTwips)),
      height_(TwipsToPixels(heightTwips)) {
  ResizeImage();
}

void PictureBox::SetPicture(const StdPictureRef& picture) {
  picture_ = picture;
  if (autoSize_ && picture_ && picture_->Handle() != 0) {
    width_ = picture_->Image().width();
    height_ = picture_->Image().height();
    // A null image never matches the target size, so ResizeSurfaceImage builds a fresh one at the
    // picture's size.
    image_ = QImage();
    ResizeImage();
  }
  Cls();
}

void PictureBox::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  // Reapplying the current picture resizes the box at once when AutoSize is turned on; turning it
  // off keeps the size it has.
  if (autoSize_) SetPicture(picture_);
}

void PictureBox::SetBackColor(OLE_COLOR color) {
  backColor_ = color;
  Cls();
}

void PictureBox::SetWidth(double pixels) {
  width_ = pixels;
  ResizeImage();
}

void PictureBox::SetHeight(double pixels) {
  height_ = pixels;
  ResizeImage();
}

void PictureBox::Cls() { PaintBackground(image_, backColor_, picture_); }

OLE_HANDLE PictureBox::hDC() const {
  // The handle is the address of the DrawingSurface base, not of the PictureBox itself.
  return reinterpret_cast<OLE_HANDLE>(static_cast<const DrawingSurface*>(this));
}

void PictureBox::ResizeImage() {
  // A zero or negative width or height still gives a 1-pixel image.
  const QSize size(std::max(1, velto::nearest(width_)), std::max(1, velto::nearest(height_)));
  ResizeSurfaceImage(image_, size, backColor_);
}

}  // namespace velto
