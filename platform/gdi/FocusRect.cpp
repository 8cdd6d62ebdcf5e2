/*
 * Inverts the outline pixels of a rectangle whose x + y is even by XOR, which undoes itself when
 * repeated.
 */
#include "platform/gdi/FocusRect.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/HandleTable.h"

namespace velto {

namespace {

void InvertDot(HDC hdc, int x, int y, quint32 inverse) {
  // A negative odd sum gives -1 here, which still counts as odd.
  if ((x + y) % 2 != 0 || !hdc->Contains(x, y)) return;
  hdc->Write(x, y, hdc->Read(x, y) ^ inverse);
}

}  // namespace

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
  if (!IsLiveHandle(hdc) || rect == nullptr) return 0;
  const int left = rect->left;
  const int top = rect->top;
  const int right = rect->right - 1;  // inclusive
  const int bottom = rect->bottom - 1;
  if (right < left || bottom < top) return 1;
  const quint32 inverse = hdc->IsMono() ? 1u : 0xFFFFFFu;

  for (int x = left; x <= right; ++x) {
    InvertDot(hdc, x, top, inverse);
    // A one-row or one-column rectangle is visited once, since a second XOR would undo the first.
    if (bottom != top) InvertDot(hdc, x, bottom, inverse);
  }
  for (int y = top + 1; y < bottom; ++y) {
    InvertDot(hdc, left, y, inverse);
    if (right != left) InvertDot(hdc, right, y, inverse);
  }
  return 1;
}

}  // namespace velto
