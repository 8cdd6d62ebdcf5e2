#include "platform/toolkit/PictureBox.h"

#include <QPainter>
#include <algorithm>

#include "common/IntegerRules.h"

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
    image_ = QImage();
    ResizeImage();
  }
  Cls();
}

void PictureBox::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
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

void PictureBox::Cls() {
  image_.fill(OleColorToRgb(backColor_));
  if (picture_ && picture_->Handle() != 0) {
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture_->Image());
  }
}

OLE_HANDLE PictureBox::hDC() const {
  return reinterpret_cast<OLE_HANDLE>(static_cast<const DrawingSurface*>(this));
}

void PictureBox::ResizeImage() {
  const int w = std::max(1, velto::nearest(width_));
  const int h = std::max(1, velto::nearest(height_));
  if (image_.width() == w && image_.height() == h) return;
  QImage resized(w, h, QImage::Format_RGB32);
  resized.fill(OleColorToRgb(backColor_));
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
}
