/*
 * Each drawing object joins the live-handle set when built and leaves it when destroyed, so
 * DeleteObject can refuse dead handles. Stock objects are made once, on first request, and flagged
 * so they are never deleted.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/HandleTable.h"

namespace velto {

GdiObject::GdiObject(Kind kind) : kind_(kind) { RegisterHandle(this); }

GdiObject::~GdiObject() { UnregisterHandle(this); }

HGDIOBJ GetStockObject(int which) {
  switch (which) {
    case SYSTEM_FONT: {
      static Font* const font = [] {
        Font* made = CreateFontForPoints("System", 12.0, FW_BOLD, false, false, false, ANSI_CHARSET);
        made->stock = true;
        return made;
      }();
      return font;
    }
    case DEFAULT_BITMAP: {
      static Bitmap* const bitmap = [] {
        auto* made = new Bitmap(1, 1, true);
        made->stock = true;
        return made;
      }();
      return bitmap;
    }
  }
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!IsLiveHandle(object)) return 0;
  if (object->stock) return 1;
  // An object still selected into a device context is kept, and the call fails until it is
  // selected out.
  if (object->selections > 0) return 0;
  delete object;
  return 1;
}

}  // namespace velto
