#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>

#include "platform/WindowHandle.h"

namespace velto {

// The two user32 cursor calls a control polls to know where the pointer is,
// in logical pixels. The screen position comes from one replaceable source:
// the real pointer by default, or a test's own position.
struct POINTAPI {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The pointer's position on the screen. Always succeeds.
bool GetCursorPos(POINTAPI* lpPoint);
// Turns a screen position into the window's client position, in place.
// Fails, leaving the point as it was, without a window.
bool ScreenToClient(HWND hWnd, POINTAPI* lpPoint);

// Where GetCursorPos reads the screen position from. Returns the source it
// replaces; an empty one restores the real pointer.
using CursorPositionSource = std::function<QPoint()>;
CursorPositionSource SetCursorPositionSource(CursorPositionSource source);

}  // namespace velto
