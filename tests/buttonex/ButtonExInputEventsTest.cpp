/*
 * Exercises the button's named-event dispatch and hover filter through a shown host whose logger
 * records each raised event as text. Table rows pass a name and a QVariant argument list to
 * RaiseNamedEvent, then compare the log and the last hover event. The other tests check several
 * things: handlers change only copies of the arguments, a handler cannot stop the button's own
 * click handling, ButtonEx declares its signals in the listed order, and hover bookkeeping holds
 * when a MouseEnter handler re-enters event processing or the timer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <utility>
#include <vector>

#include "ButtonExInputHost.h"

using namespace velto;

// RaiseNamedEvent, the one dispatch point of the pointer, key, hover, click
// and resize events: argument conversion into copies, the hover filter, and
// what reaches the window.

namespace {

using P = ButtonExProbe;

// One RaiseNamedEvent call: the event name, matched exactly including case, and its arguments in
// the event's parameter order.
struct Call {
  QString name;
  QVariantList arguments;
};

struct RaiseRow {
  const char* name;
  std::vector<Call> calls;
  QStringList events;
  // Empty when neither MouseEnter nor MouseExit was raised, as in the key, click and resize rows.
  QString lastHoverEvent{};
};

void PrintTo(const RaiseRow& row, std::ostream* os) { *os << row.name; }

// These builders fix the stored type of the QVariant, so rows can feed an event 16-bit, 32-bit,
// float, double or text arguments and exercise each conversion.
QVariant I16(std::int16_t v) { return QVariant::fromValue(v); }
QVariant I32(std::int32_t v) { return QVariant::fromValue(v); }
QVariant F32(float v) { return QVariant::fromValue(v); }
QVariant F64(double v) { return QVariant::fromValue(v); }
QVariant Text(const char* v) { return QVariant(QString::fromLatin1(v)); }

// Conversion rows: a 32-bit 112 narrows to 16 bits, 65.5 and 66.5 both round to 66, and the text
// "48" converts to 48. Positions print through QString::number, so 1.5 stays 1.5 and 30.0 prints
// as 30.
const std::vector<RaiseRow>& RaiseRows() {
  // The hover filter drops a MouseEnter or MouseExit that equals the last one raised, and other
  // events pass without touching it. Enter, Click, Resize, Enter therefore logs only one
  // MouseEnter, while a MouseExit with no enter before it is raised.
  static const std::vector<RaiseRow> rows = {
      {"ClickHasNoArguments", {{"Click", {}}}, {"Click"}},
      {"ResizeHasNoArguments", {{"Resize", {}}}, {"Resize"}},
      {"KeyDownTakesKeyCodeAndShift", {{"KeyDown", {I16(65), I16(1)}}}, {"KeyDown 65 1"}},
      {"KeyUpTakesKeyCodeAndShift", {{"KeyUp", {I16(13), I16(6)}}}, {"KeyUp 13 6"}},
      {"KeyPressTakesKeyAscii", {{"KeyPress", {I16(97)}}}, {"KeyPress 97"}},
      {"LongArgumentsNarrowTo16Bits", {{"KeyDown", {I32(112), I32(2)}}}, {"KeyDown 112 2"}},
      {"FractionsRoundHalfToEven",
       {{"KeyPress", {F64(65.5)}}, {"KeyPress", {F64(66.5)}}},
       {"KeyPress 66", "KeyPress 66"}},
      {"NumericTextConverts", {{"KeyPress", {Text("48")}}}, {"KeyPress 48"}},
      {"MouseEventsTakeButtonShiftAndSinglePositions",
       {{"MouseDown", {I16(1), I16(0), F32(1.5f), F32(2.25f)}},
        {"MouseMove", {I16(0), I16(4), F64(30.0), I32(45)}},
        {"MouseUp", {I16(2), I16(1), F32(-15.0f), F32(360.0f)}}},
       {"MouseDown 1 0 1.5 2.25", "MouseMove 0 4 30 45", "MouseUp 2 1 -15 360"}},
      {"UnknownNamesRaiseNothing",
       {{"DblClick", {}}, {"click", {}}, {"OLEDragOver", {}}, {"", {}}},
       {}},
      {"MouseEnterIsRaisedOncePerRun",
       {{"MouseEnter", {}}, {"MouseEnter", {}}, {"MouseEnter", {}}},
       {"MouseEnter"},
       "MouseEnter"},
      {"MouseExitIsRaisedOncePerRun",
       {{"MouseEnter", {}}, {"MouseExit", {}}, {"MouseExit", {}}},
       {"MouseEnter", "MouseExit"},
       "MouseExit"},
      {"MouseExitBeforeAnyEnterIsRaised", {{"MouseExit", {}}}, {"MouseExit"}, "MouseExit"},
      {"EnterAndExitAlternate",
       {{"MouseEnter", {}}, {"MouseExit", {}}, {"MouseEnter", {}}, {"MouseExit", {}}},
       {"MouseEnter", "MouseExit", "MouseEnter", "MouseExit"},
       "MouseExit"},
      {"OtherEventsLeaveTheHoverFilterAlone",
       {{"MouseEnter", {}}, {"Click", {}}, {"Resize", {}}, {"MouseEnter", {}}},
       {"MouseEnter", "Click", "Resize"},
       "MouseEnter"},
  };
  return rows;
}

class ButtonExRaiseNamedEvent : public ::testing::TestWithParam<RaiseRow> {};

}  // namespace

TEST_P(ButtonExRaiseNamedEvent, RaisesTheNamedEventWithConvertedArguments) {
  const RaiseRow& row = GetParam();
  InputHost host;
  for (const Call& call : row.calls) {
    EXPECT_FALSE(P::RaiseNamedEvent(*host.button, call.name, call.arguments).isValid())
        << "the result carries nothing";
  }
  EXPECT_EQ(host.events, row.events);
  EXPECT_EQ(host.LastHoverEvent(), row.lastHoverEvent);
  // Dispatch by name raises events only and asks DrawButton for no state.
  EXPECT_TRUE(host.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ButtonExRaiseNamedEvent, ::testing::ValuesIn(RaiseRows()),
                         [](const ::testing::TestParamInfo<RaiseRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(ButtonExRaiseNamedEvent, HandlersChangeCopiesNotTheCallersArguments) {
  InputHost host;
  ButtonEx& b = *host.button;
  // These handlers run after the host's logger, so each logged line shows the values passed in.
  // The second raise of each pair shows that the first handler's zeros did not feed back into the
  // argument list.
  QObject::connect(&b, &ButtonEx::KeyPress, &b, [](std::int16_t& KeyAscii) { KeyAscii = 0; });
  QObject::connect(&b, &ButtonEx::MouseDown, &b,
                   [](std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
                     Button = 0;
                     Shift = 0;
                     X = -1;
                     Y = -1;
                   });
  const QVariantList key{I16(65)};
  const QVariantList mouse{I16(1), I16(2), F32(15), F32(30)};
  P::RaiseNamedEvent(b, QStringLiteral("KeyPress"), key);
  P::RaiseNamedEvent(b, QStringLiteral("KeyPress"), key);
  P::RaiseNamedEvent(b, QStringLiteral("MouseDown"), mouse);
  P::RaiseNamedEvent(b, QStringLiteral("MouseDown"), mouse);
  // Each raise starts again from the caller's values.
  EXPECT_EQ(host.events, QStringList({"KeyPress 65", "KeyPress 65", "MouseDown 1 2 15 30",
                                      "MouseDown 1 2 15 30"}));
  // The caller's lists compare equal afterwards, so each raise converted its arguments into
  // separate values.
  EXPECT_EQ(key, QVariantList{I16(65)});
  EXPECT_EQ(mouse, (QVariantList{I16(1), I16(2), F32(15), F32(30)}));
}

TEST(ButtonExRaiseNamedEvent, HandlerChangingPositionsLeavesTheButtonsOwnHandlingAlone) {
  InputHost host;
  ButtonEx& b = *host.button;
  // A handler that moves the reported position far outside does not stop
  // the release from completing the click.
  QObject::connect(&b, &ButtonEx::MouseUp, &b,
                   [](std::int16_t& Button, std::int16_t&, float& X, float& Y) {
                     Button = 0;
                     X = -9999;
                     Y = -9999;
                   });
  // Press and release at pixel (5, 5), which is logged as 75 75 in twips.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), b.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&b, &press);
  QApplication::sendEvent(&b, &release);
  // Click and the requests 0 then 1 still follow, even though the handler set Button to 0 and
  // moved X and Y far out. No MouseEnter appears because no move came before the press.
  EXPECT_EQ(host.events, QStringList({"MouseDown 1 0 75 75", "MouseUp 1 0 75 75", "Click"}));
  EXPECT_EQ(host.requests, (std::vector<std::int32_t>{0, 1}));
}

TEST(ButtonExRaiseNamedEvent, EventsAreDeclaredInSlotOrder) {
  const QMetaObject& meta = ButtonEx::staticMetaObject;
  QStringList signalNames;
  // Starting at methodOffset skips the signals inherited from QWidget and QObject, so only the
  // sixteen signals ButtonEx declares are listed, in declaration order.
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() == QMetaMethod::Signal) {
      signalNames << QString::fromLatin1(method.name());
    }
  }
  EXPECT_EQ(signalNames, QStringList({"Click", "KeyDown", "KeyPress", "KeyUp", "MouseDown",
                                      "MouseEnter", "MouseExit", "MouseMove", "MouseUp",
                                      "OLECompleteDrag", "OLEDragDrop", "OLEDragOver",
                                      "OLEGiveFeedback", "OLESetData", "OLEStartDrag", "Resize"}));
}

// A handler that runs the event loop inside MouseEnter sees the pointer move
// on; that move must not count as a second visit.
TEST(ButtonExHoverReentry, MoveHandledInsideMouseEnterRaisesNoSecondMouseEnter) {
  InputHost host;
  ButtonEx& b = *host.button;
  int nested = 0;
  // The counter lets only the outer call send the nested move at (12, 12); nested staying 1 shows
  // that this move raised no second MouseEnter.
  QObject::connect(&b, &ButtonEx::MouseEnter, &b, [&] {
    if (nested++ > 0) return;
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), b.mapToGlobal(QPointF(12, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
  });
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), b.mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&b, &move);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(host.events.count(QStringLiteral("MouseEnter")), 1);
  EXPECT_EQ(host.LastHoverEvent(), QStringLiteral("MouseEnter"));
}

// The pointer already gone again when a MouseEnter handler lets the timer
// tick: the MouseExit raised inside it stays the last hover event, so the
// next visit is announced.
TEST(ButtonExHoverReentry, MouseExitInsideMouseEnterStaysTheLastWord) {
  InputHost host;
  ButtonEx& b = *host.button;
  bool ticked = false;
  // Inside the first MouseEnter the pointer is put outside and the timer ticked. This raises
  // MouseExit before the outer move's MouseMove is logged.
  QObject::connect(&b, &ButtonEx::MouseEnter, &b, [&] {
    if (ticked) return;
    ticked = true;
    host.PlacePointer(-10, -10);
    P::Tick(b);
  });
  const auto moveTo = [&](int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), b.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
  };
  moveTo(10, 10);
  EXPECT_EQ(host.LastHoverEvent(), QStringLiteral("MouseExit"));
  moveTo(10, 10);
  // The second move at (10, 10), 150 twips, announces a new visit because MouseExit was the last
  // hover event.
  EXPECT_EQ(host.events, QStringList({"MouseEnter", "MouseExit", "MouseMove 0 0 150 150",
                                      "MouseEnter", "MouseMove 0 0 150 150"}));
}
