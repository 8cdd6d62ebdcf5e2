// Renders classic button faces, edges and texts into a PNG for a person to
// look at: gdi_look [output.png]. The image is drawn at 1:1 on the left and
// enlarged four times below.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/WindowFonts.h"

namespace velto {

namespace {

// One button to draw: its edge style and DrawEdge flags, whether an extra default-button frame
// goes outside it, the caption, the DrawStateA flags for the caption, and whether a focus
// rectangle is drawn.
struct Face {
  UINT edge;
  UINT flags;
  bool defaultFrame;
  const char* caption;
  UINT textFlags;
  bool focus;
};

// Draws a 75 × 23 button at (left, top), then centres its caption and optionally draws a focus
// rectangle inside it.
void DrawFace(HDC hdc, int left, int top, const Face& face) {
  RECT rect{left, top, left + 75, top + 23};
  // BF_ADJUST shrinks the rectangle past the mono frame, so the face edge that follows is drawn
  // just inside it.
  if (face.defaultFrame) DrawEdge(hdc, &rect, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);
  DrawEdge(hdc, &rect, face.edge, face.flags);
  SIZE size{};
  std::string text = face.caption;
  std::string measured = text;
  // GetTextExtentPoint32A counts the '&' (see FontsTest), so only the first one is removed before
  // measuring. "A&&B" is therefore measured as "A&B", while the full caption is still handed to
  // DrawStateA.
  if (auto amp = measured.find('&'); amp != std::string::npos) measured.erase(amp, 1);
  GetTextExtentPoint32A(hdc, measured.c_str(), static_cast<int>(measured.size()), &size);
  // Sunken or flat faces shift the caption 1 pixel right and down, as a pressed button does.
  const int pressed = face.edge == EDGE_SUNKEN || (face.flags & BF_FLAT) ? 1 : 0;
  // Centring in integer steps: a caption 25 wide gives left + 37 − 12 = left + 25, plus the
  // pressed offset.
  const int x = left + 75 / 2 - size.cx / 2 + pressed;
  const int y = top + 23 / 2 - size.cy / 2 + pressed;
  DrawStateA(hdc, nullptr, nullptr, text.c_str(), text.size(), x, y, 0, 0, face.textFlags);
  if (face.focus) {
    // The focus rectangle is inset 4 pixels from the 75 × 23 outline on every side.
    RECT focus{left + 4, top + 4, left + 75 - 4, top + 23 - 4};
    DrawFocusRect(hdc, &focus);
  }
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  // Overwrite flag 0 keeps any platform already set in the environment, so the offscreen one is
  // only a default.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  // A missing font is reported but the sheet is still drawn, with whatever faces Qt falls back to.
  if (!LoadWindowFonts()) std::fprintf(stderr, "some window fonts are missing\n");
  // The classic scheme makes the system colours used by DrawEdge and the COLOR_BTNFACE fill fixed.
  ReplaceSysColorScheme(ClassicSysColorScheme());

  QImage surface(340, 200, QImage::Format_RGB32);
  HDC hdc = CreateDCForImage(&surface);
  hdc->Fill(surface.rect(), GetSysColor(COLOR_BTNFACE));
  HFONT tahoma = CreateFontForPoints("Tahoma", 8.25, FW_NORMAL, false, false, false, ANSI_CHARSET);
  HGDIOBJ oldFont = SelectObject(hdc, tahoma);
  // A system-colour reference (high bit plus an index), not an explicit RGB, which the device
  // context resolves through the current scheme.
  SetTextColor(hdc, 0x80000012);

  const Face faces[] = {
      {EDGE_RAISED, BF_RECT, false, "&Split", DST_PREFIXTEXT, false},
      {EDGE_SUNKEN, BF_RECT, false, "&Split", DST_PREFIXTEXT, false},
      {EDGE_BUMP, BF_RECT, false, "Bump", DST_PREFIXTEXT, false},
      {EDGE_ETCHED, BF_RECT, false, "Etched", DST_PREFIXTEXT, false},
      {BDR_RAISEDINNER, BF_RECT, false, "Thin &raised", DST_PREFIXTEXT, false},
      {BDR_SUNKENOUTER, BF_RECT, false, "Thin sunken", DST_PREFIXTEXT, false},
      {EDGE_RAISED, BF_RECT, true, "&Default", DST_PREFIXTEXT, true},
      {BDR_SUNKENOUTER, BF_RECT | BF_FLAT, true, "&Default", DST_PREFIXTEXT, true},
      {EDGE_RAISED, BF_RECT, false, "E&xit", DST_PREFIXTEXT | DSS_DISABLED, false},
      {EDGE_RAISED, BF_RECT, false, "A&&B", DST_PREFIXTEXT, false},
      {EDGE_RAISED, BF_RECT, false, "&About...", DST_PREFIXTEXT, false},
      {EDGE_RAISED, BF_RECT, false, "Calculator", DST_PREFIXTEXT, false},
  };
  // Twelve faces in a 4-column grid. The steps of 83 and 31 are the 75 × 23 button plus an 8-pixel
  // gap, so the three rows start at y = 4, 35 and 66.
  for (int i = 0; i < 12; ++i) DrawFace(hdc, 4 + (i % 4) * 83, 4 + (i / 4) * 31, faces[i]);

  // Below the buttons, single lines of sample text show the plain, bold, sans-serif, symbol and
  // system fonts.
  SetTextColor(hdc, RGB(0, 0, 0));
  const char* sample = "Velto File Splitter r1.0 - 1457644 bytes";
  DrawStateA(hdc, nullptr, nullptr, sample, 0, 4, 104, 0, 0, DST_TEXT);
  HFONT bold = CreateFontForPoints("Tahoma", 8.25, FW_BOLD, false, false, false, ANSI_CHARSET);
  SelectObject(hdc, bold);
  DrawStateA(hdc, nullptr, nullptr, "Bold Tahoma 8.25", 0, 4, 120, 0, 0, DST_TEXT);
  HFONT sansSerif =
      CreateFontForPoints("MS Sans Serif", 8.25, FW_NORMAL, false, false, false, ANSI_CHARSET);
  SelectObject(hdc, sansSerif);
  DrawStateA(hdc, nullptr, nullptr, "MS Sans Serif 8.25", 0, 120, 120, 0, 0, DST_TEXT);
  HFONT symbol = CreateFontForPoints("Symbol", 9.75, FW_NORMAL, false, false, false, SYMBOL_CHARSET);
  SelectObject(hdc, symbol);
  SetTextColor(hdc, RGB(128, 64, 0));
  const char symbols[] = "\xAC \xAE \xAD \xAF abgdp \xB4 \xB8 \xB1 \xB9 \xA3 \xB3 \xD6 \xA5";
  DrawStateA(hdc, nullptr, nullptr, symbols, 0, 4, 138, 0, 0, DST_TEXT);
  HFONT system = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SelectObject(hdc, system);
  SetTextColor(hdc, RGB(0, 0, 128));
  DrawStateA(hdc, nullptr, nullptr, "System font", 0, 4, 160, 0, 0, DST_TEXT);
  // Each created font is deselected before DeleteDC and the deletes below. The stock system font
  // is never deleted.
  SelectObject(hdc, oldFont);

  SIZE size{};
  SelectObject(hdc, tahoma);
  GetTextExtentPoint32A(hdc, "Split", 5, &size);
  std::printf("Tahoma 8.25 \"Split\": %d x %d\n", static_cast<int>(size.cx), static_cast<int>(size.cy));
  SelectObject(hdc, system);
  GetTextExtentPoint32A(hdc, "System", 6, &size);
  std::printf("System \"System\": %d x %d\n", static_cast<int>(size.cx), static_cast<int>(size.cy));
  SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  DeleteObject(tahoma);
  DeleteObject(bold);
  DeleteObject(symbol);
  DeleteObject(sansSerif);

  // The sheet is five surfaces tall: the surface at 1:1 on top, then its left quarter (85 px wide)
  // scaled 4 × into the remaining 340 × 800.
  QImage sheet(surface.width(), surface.height() * 5, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.drawImage(0, 0, surface);
  // FastTransformation repeats pixels without smoothing, so single-pixel edges and focus dots stay
  // sharp when enlarged.
  painter.drawImage(0, surface.height(),
                    surface.copy(0, 0, surface.width() / 4, surface.height())
                        .scaled(surface.width(), surface.height() * 4, Qt::IgnoreAspectRatio,
                                Qt::FastTransformation));
  painter.end();
  // With no argument the image goes to GDI_LOOK_PNG; a failed save exits with status 1.
  const char* path = argc > 1 ? argv[1] : GDI_LOOK_PNG;
  if (!sheet.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
  }
  std::printf("wrote %s\n", path);
  return 0;
}
