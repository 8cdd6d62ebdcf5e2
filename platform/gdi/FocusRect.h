#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// The dotted focus rectangle: every other pixel of the rectangle's
// one-pixel outline is inverted, those whose x + y is even (the pattern is
// fixed to the device context, so two rectangles' dots line up). Each
// outline pixel is touched once, so drawing the same rectangle twice
// restores the pixels. The context's colours play no part. Fails (0) for
// a dead context or no rectangle.
BOOL DrawFocusRect(HDC hdc, const RECT* rect);

}  // namespace velto
