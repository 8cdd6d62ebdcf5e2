#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// What bitmaps and fonts share: a live handle, and a count of the device
// contexts they are selected into, which forbids deleting them. Stock
// objects belong to the library and survive DeleteObject.
class GdiObject {
 public:
  enum class Kind { Bitmap, Font };

  explicit GdiObject(Kind kind);
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Kind kind() const { return kind_; }

  bool stock = false;
  int selections = 0;

 private:
  Kind kind_;
};

// Stock objects: the font of a fresh device context, and the 1 x 1
// two-colour bitmap that a fresh memory device context holds.
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_BITMAP = 21;

HGDIOBJ GetStockObject(int which);

// Fails (returns 0) for a handle that is not live or an object still
// selected into a device context; a stock object is left alone and the call
// succeeds.
BOOL DeleteObject(HGDIOBJ object);

}  // namespace velto
