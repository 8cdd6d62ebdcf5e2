#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/toolkit/OleTypes.h"

namespace velto {

// The framework's standard picture object. A picture property holds either no
// object at all (a null StdPictureRef) or an object; an object may be empty,
// holding no image, and then its Handle is 0. Null and empty mean different
// things to the controls, so neither stands in for the other.
class StdPicture {
 public:
  enum Kind : std::int16_t { None = 0, Bitmap = 1, Icon = 3 };

  // An empty picture.
  StdPicture() = default;
  StdPicture(const QImage& image, Kind type);

  // 0 for an empty picture, else an id unique to the image it holds.
  OLE_HANDLE Handle() const { return handle_; }
  Kind Type() const { return type_; }
  const QImage& Image() const { return image_; }
  // Replaces the image; a null image empties the picture.
  void SetImage(const QImage& image, Kind type);

  // Size in HIMETRIC (1/100 mm), rounded to the nearest unit: 16 pixels are 423.
  std::int32_t Width() const;
  std::int32_t Height() const;

 private:
  QImage image_;
  Kind type_ = None;
  OLE_HANDLE handle_ = 0;
};

using StdPictureRef = std::shared_ptr<StdPicture>;

// Whether a picture property holds an image: not null and not empty.
inline bool HasImage(const StdPictureRef& picture) { return picture && picture->Handle() != 0; }

// A new empty picture object (the "no image yet" state of a new control).
StdPictureRef NewEmptyPicture();

}  // namespace velto
