/*
 * Keeps a picture's image with a handle taken from one process-wide counter. Each image stored
 * gets a new handle, and emptying the picture resets it to 0. Sizes are reported in HIMETRIC.
 */
#include "platform/toolkit/StdPicture.h"

#include <atomic>

#include "common/IntegerRules.h"

namespace velto {

namespace {

OLE_HANDLE NextHandle() {
  // Atomic so that pictures built on different threads still get different handles.
  static std::atomic<OLE_HANDLE> next{0x1000};
  return next.fetch_add(4);
}

}  // namespace

StdPicture::StdPicture(const QImage& image, Kind type) { SetImage(image, type); }

void StdPicture::SetImage(const QImage& image, Kind type) {
  if (image.isNull()) {
    image_ = QImage();
    type_ = None;
    handle_ = 0;
    return;
  }
  // Stored as ARGB32 whatever the source format. A kind of None becomes Bitmap, so a picture that
  // has an image never reports None.
  image_ = image.convertToFormat(QImage::Format_ARGB32);
  type_ = type == None ? Bitmap : type;
  handle_ = NextHandle();
}

std::int32_t StdPicture::Width() const {
  return velto::nearest(PixelsToHimetric(image_.isNull() ? 0 : image_.width()));
}

std::int32_t StdPicture::Height() const {
  return velto::nearest(PixelsToHimetric(image_.isNull() ? 0 : image_.height()));
}

StdPictureRef NewEmptyPicture() { return std::make_shared<StdPicture>(); }

}  // namespace velto
