#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <vector>

#include "buttonex/ButtonEx.h"

// Opens the button's input state to the input tests: the private flags, the
// hover timer, the log of visual states the input handling asks for, and a
// tick of the hover timer on demand.
class ButtonExInputProbe {
 public:
  static const QString& LastHoverEvent(const ButtonEx& b) { return b.LastHoverEvent; }
  static std::int32_t DrawnState(const ButtonEx& b) { return b.DrawnState; }
  static bool CursorLeft(const ButtonEx& b) { return b.CursorLeft; }
  static bool ShowFocus(const ButtonEx& b) { return b.ShowFocus; }
  static const Timer& Timer1(const ButtonEx& b) { return b.Timer1; }

  static void RecordRequests(ButtonEx& b, std::vector<std::int32_t>* log) { b.requestLog = log; }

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
};
