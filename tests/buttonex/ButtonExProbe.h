#pragma once

#include "buttonex/ButtonEx.h"

// Opens the button's private state and inner objects to the tests.
struct ButtonExProbe {
  static QString& LastHoverEvent(ButtonEx& b) { return b.LastHoverEvent; }
  static std::int32_t& DrawnState(ButtonEx& b) { return b.DrawnState; }
  static bool& CursorLeft(ButtonEx& b) { return b.CursorLeft; }
  static bool& ShowFocus(ButtonEx& b) { return b.ShowFocus; }
  static PictureBox& imgPicture(ButtonEx& b) { return b.imgPicture; }
  static PictureBox& pictTempHighlight(ButtonEx& b) { return b.pictTempHighlight; }
  static PictureBox& pictTempDestination(ButtonEx& b) { return b.pictTempDestination; }
  static Timer& Timer1(ButtonEx& b) { return b.Timer1; }
  // The surface's own settings, which the button's properties shadow.
  static UserControl& Surface(ButtonEx& b) { return b; }
};
