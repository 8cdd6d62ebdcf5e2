#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <vector>

#include "buttonex/ButtonEx.h"

namespace velto {

// The tests' one way into the button: its private state and inner objects,
// its drawing routines, a tick of the hover timer on demand, and, as a
// button of its own, a log of the visual states its input handling asks for.
class ButtonExProbe : public ButtonEx {
 public:
  using ButtonEx::ButtonEx;

  // Where RequestState records; null records nothing.
  std::vector<std::int32_t>* requests = nullptr;

  static QString& LastHoverEvent(ButtonEx& b) { return b.LastHoverEvent; }
  static std::int32_t& DrawnState(ButtonEx& b) { return b.DrawnState; }
  static bool& CursorLeft(ButtonEx& b) { return b.CursorLeft; }
  static bool& ShowFocus(ButtonEx& b) { return b.ShowFocus; }
  static PictureBox& imgPicture(ButtonEx& b) { return b.imgPicture; }
  static PictureBox& pictTempHighlight(ButtonEx& b) { return b.pictTempHighlight; }
  static PictureBox& pictTempDestination(ButtonEx& b) { return b.pictTempDestination; }
  static Timer& Timer1(ButtonEx& b) { return b.Timer1; }
  // The surface's own settings, which drawing uses.
  static UserControl& Surface(ButtonEx& b) { return b; }

  static void DrawButton(ButtonEx& b, std::int32_t state) { b.DrawButton(state); }
  static void DrawPicture(ButtonEx& b, std::int32_t state) { b.DrawPicture(state); }

  // One tick, as the running timer would deliver it; a stopped timer does
  // not tick.
  static void Tick(ButtonEx& b) {
    if (b.Timer1.Enabled()) b.Timer1_Timer();
  }

  static QVariant RaiseNamedEvent(ButtonEx& b, const QString& name, const QVariantList& arguments) {
    QVariant result(QStringLiteral("not cleared"));
    b.RaiseNamedEvent(name, arguments, result);
    return result;
  }

 protected:
  void RequestState(std::int32_t state) override {
    if (requests) requests->push_back(state);
    ButtonEx::RequestState(state);
  }
};

}  // namespace velto
