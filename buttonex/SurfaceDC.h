#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/toolkit/DrawingSurface.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/StdFont.h"

namespace velto {

// A device context over the persistent image of the control's surface or of
// one of its picture boxes, for the length of one drawing routine. It starts
// as the platform's device context of such a window stands: the window's
// fore colour as text colour and its back colour as background colour, and,
// once SelectFont is called, the window's font. What a routine changes on it
// (a background colour for a colour-to-mask transfer) ends with it.
class SurfaceDC {
 public:
  explicit SurfaceDC(DrawingSurface& surface);
  // The handle that DrawingSurface::hDC() hands out.
  explicit SurfaceDC(OLE_HANDLE handle);
  ~SurfaceDC();
  SurfaceDC(const SurfaceDC&) = delete;
  SurfaceDC& operator=(const SurfaceDC&) = delete;

  // Selects the surface's font (the control's Font property), so that text
  // is drawn and measured as the surface shows it.
  void SelectFont(const StdFontRef& font);

  operator HDC() const { return dc_; }

 private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

// The surface object behind a handle from DrawingSurface::hDC().
DrawingSurface& SurfaceOfHandle(OLE_HANDLE handle);

}  // namespace velto
