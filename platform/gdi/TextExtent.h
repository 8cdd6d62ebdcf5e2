#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// The size in pixels of count characters of text (see DecodeDrawnText) in
// the context's selected font: the advance width, and the font's line
// height (ascent plus descent, see Fonts.h) whatever the characters. "&"
// counts as a character here. Fails (0) for a dead context, a negative
// count or no size.
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size);

}  // namespace velto
