/*
 * Draws a border of up to two one-pixel layers. DrawEdge works on a copy of the rectangle:
 * ColoursOf picks the outer layer's system colours and DrawLayer draws it and shrinks the copy.
 * The inner layer follows on the shrunk copy. The copy is written back only with BF_ADJUST.
 */
#include "platform/gdi/DrawEdge.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/SysColors.h"

namespace velto {

namespace {

struct LayerColours {
  int topLeft;  // COLOR_* indexes
  int bottomRight;
};

// Which system colours one layer takes, or false when the edge has no such
// layer.
bool ColoursOf(UINT edge, UINT flags, bool outer, LayerColours& colours) {
  const UINT raised = outer ? BDR_RAISEDOUTER : BDR_RAISEDINNER;
  const UINT sunken = outer ? BDR_SUNKENOUTER : BDR_SUNKENINNER;
  if ((edge & (raised | sunken)) == 0) return false;
  // BF_MONO is checked before BF_FLAT, and when a layer has both its raised and sunken bits the
  // raised colours win.
  if (flags & BF_MONO) {
    const int colour = outer ? COLOR_WINDOWFRAME : COLOR_WINDOW;
    colours = {colour, colour};
  } else if (flags & BF_FLAT) {
    const int colour = outer ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    colours = {colour, colour};
  } else if (edge & raised) {
    colours = outer ? LayerColours{COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                    : LayerColours{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  } else {
    colours = outer ? LayerColours{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}
                    : LayerColours{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  }
  return true;
}

// One pixel wide lines on the flagged sides of area, then area shrinks by
// one pixel on those sides.
void DrawLayer(HDC hdc, RECT& area, UINT sides, const LayerColours& colours) {
  const int left = area.left;
  const int top = area.top;
  const int right = area.right - 1;  // inclusive
  const int bottom = area.bottom - 1;
  if (right >= left && bottom >= top) {
    const COLORREF light = GetSysColor(colours.topLeft);
    const COLORREF dark = GetSysColor(colours.bottomRight);
    // Top and left lines stop one pixel short when the right or bottom line is drawn, leaving it
    // the shared corner: for (0, 0, 4, 3) on all sides, top covers x 0 to 2, left y 0 to 1, bottom
    // x 0 to 3 and right y 0 to 2.
    const int topRight = (sides & BF_RIGHT) ? right - 1 : right;
    const int leftBottom = (sides & BF_BOTTOM) ? bottom - 1 : bottom;
    if (sides & BF_TOP) hdc->Fill(QRect(QPoint(left, top), QPoint(topRight, top)), light);
    if (sides & BF_LEFT) hdc->Fill(QRect(QPoint(left, top), QPoint(left, leftBottom)), light);
    if (sides & BF_BOTTOM) hdc->Fill(QRect(QPoint(left, bottom), QPoint(right, bottom)), dark);
    if (sides & BF_RIGHT) hdc->Fill(QRect(QPoint(right, top), QPoint(right, bottom)), dark);
  }
  // The area shrinks even when nothing was drawn, so BF_ADJUST always removes one pixel per layer
  // on each named side.
  if (sides & BF_LEFT) ++area.left;
  if (sides & BF_TOP) ++area.top;
  if (sides & BF_RIGHT) --area.right;
  if (sides & BF_BOTTOM) --area.bottom;
}

}  // namespace

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  if (!IsLiveHandle(hdc) || rect == nullptr) return 0;
  const UINT sides = flags & BF_RECT;
  RECT area = *rect;
  LayerColours colours{};
  if (ColoursOf(edge, flags, true, colours)) DrawLayer(hdc, area, sides, colours);
  if (ColoursOf(edge, flags, false, colours)) DrawLayer(hdc, area, sides, colours);
  if (flags & BF_ADJUST) *rect = area;
  return 1;
}

}  // namespace velto
