#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// Kinds of image (low four bits of the flags); only text is drawn here.
constexpr UINT DST_TEXT = 0x0001;
constexpr UINT DST_PREFIXTEXT = 0x0002;

constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_DISABLED = 0x0020;
constexpr UINT DSS_RIGHT = 0x8000;

using DRAWSTATEPROC = BOOL (*)(HDC hdc, LPARAM data, WPARAM length, int width, int height);

// Draws one line of text with its top-left corner at (x, y), in the
// context's font and text colour, leaving the pixels between the letters
// alone. length counts characters (see DecodeDrawnText); 0 takes the text up
// to its NUL. width and height 0 take the text's own size; the drawing is
// clipped to that box.
//   DST_PREFIXTEXT: "&" is not shown and underlines the next character,
//     "&&" shows one "&", a lone "&" at the end is dropped.
//   DSS_DISABLED: the embossed look: the text in COLOR_BTNHIGHLIGHT one
//     pixel right and down, then in COLOR_BTNSHADOW in its place.
//   DSS_RIGHT: the text is aligned to the box's right edge (with width 0
//     the box is the text itself, so the text stays where it is).
// brush and callback are not used for text. Fails (0) for a dead context,
// no text, or an image kind other than text.
BOOL DrawStateA(HDC hdc, HBRUSH brush, DRAWSTATEPROC callback, const char* text, WPARAM length,
                int x, int y, int width, int height, UINT flags);

}  // namespace velto
