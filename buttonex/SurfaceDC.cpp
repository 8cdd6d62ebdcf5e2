/*
 * Opens a device context over a surface's image and seeds it with the window's colours. On request
 * it also selects a font built from a StdFont, and the destructor undoes both. Handles from hDC()
 * are cast back to the surface object.
 */
#include "buttonex/SurfaceDC.h"

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/UserControl.h"

namespace velto {

namespace {

// The window colours a fresh device context of the surface carries.
void TakeWindowColours(HDC dc, DrawingSurface& surface) {
  // A surface that is neither a UserControl nor a PictureBox keeps the context's default colours.
  if (auto* control = dynamic_cast<UserControl*>(&surface)) {
    SetTextColor(dc, control->SurfaceForeColor());
    SetBkColor(dc, control->SurfaceBackColor());
  } else if (auto* box = dynamic_cast<PictureBox*>(&surface)) {
    SetTextColor(dc, box->ForeColor());
    SetBkColor(dc, box->BackColor());
  }
}

}  // namespace

DrawingSurface& SurfaceOfHandle(OLE_HANDLE handle) {
  // hDC() is the surface's own address, as DrawingSurface hands it out.
  return *reinterpret_cast<DrawingSurface*>(handle);
}

SurfaceDC::SurfaceDC(DrawingSurface& surface) : dc_(CreateDCForImage(&surface.Image())) {
  TakeWindowColours(dc_, surface);
}

SurfaceDC::SurfaceDC(OLE_HANDLE handle) : SurfaceDC(SurfaceOfHandle(handle)) {}

SurfaceDC::~SurfaceDC() {
  if (font_ != nullptr) {
    SelectObject(dc_, oldFont_);
    DeleteObject(font_);
  }
  DeleteDC(dc_);
}

void SurfaceDC::SelectFont(const StdFontRef& font) {
  // A null font or a second call is ignored, so oldFont_ always holds the context's original font
  // for the destructor to restore.
  if (!font || font_ != nullptr) return;
  font_ = CreateFontForPoints(font->Name(), font->Size(), font->Weight(), font->Italic(),
                              font->Underline(), font->Strikethrough(), font->Charset());
  oldFont_ = SelectObject(dc_, font_);
}

}  // namespace velto
