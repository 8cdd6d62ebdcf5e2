/*
 * Replays table rows of toolkit events against a fresh host and compares the outcome with the row.
 * Send turns each Step into one of several actions: a Qt event sent straight to the button, a
 * placed pointer plus one timer tick, an ambient property change, or a resize. It carries the set
 * of held buttons from press to release. The test body picks the host kind, sets Style and Value,
 * and clears the logs. It then replays the steps and checks requests, events, Value, DrawnState,
 * the last hover event, the timer, CursorLeft and ShowFocus.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QMouseEvent>
#include <vector>

#include "ButtonExInputHost.h"

using namespace velto;

// Input sequences sent to a shown button as the toolkit delivers them, each
// with what must follow: the states asked of DrawButton, the events raised
// in order, and Value, DrawnState and the hover state afterwards. The
// pointer starts outside, the button 80 x 24 pixels in its normal look with
// Value 1; positions are the button's client pixels, so the events report
// 15 times them in twips.

namespace {

using P = ButtonExProbe;

enum class Op { Press, Release, Move, Tick, FocusIn, FocusOut, DisplayAsDefault, UserMode, Resize };

// x and y are a position in client pixels, or the new width and height for Resize; flag is read
// only by DisplayAsDefault.
struct Step {
  Op op;
  int x = 10;
  int y = 10;
  Qt::MouseButton button = Qt::NoButton;
  // Buttons held during a Move only; Press and Release use the running set kept by Send instead.
  Qt::MouseButtons held = Qt::NoButton;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  bool flag = false;
};

// A left press asks 0 and a left release asks 1, and Click follows only when the release lands
// inside. A release at (90, 10) therefore raises MouseUp alone. Right and middle presses raise
// their events with no request.
Step Press(Qt::MouseButton b, int x = 10, int y = 10, Qt::KeyboardModifiers m = Qt::NoModifier) {
  return {Op::Press, x, y, b, Qt::NoButton, m};
}
Step Release(Qt::MouseButton b, int x = 10, int y = 10) { return {Op::Release, x, y, b}; }
Step Move(int x = 10, int y = 10, Qt::MouseButtons held = Qt::NoButton) {
  return {Op::Move, x, y, Qt::NoButton, held};
}
// A move with the left button held asks 0 inside the button. While outside it raises no MouseMove.
// After a visit has ended, the first such move outside only restarts the timer, and the next one
// asks 0, which DrawButton ignores.
Step MoveLeft(int x = 10, int y = 10) { return Move(x, y, Qt::LeftButton); }
// The pointer is at (x, y) when the running timer ticks once.
Step Tick(int x = 10, int y = 10) { return {Op::Tick, x, y}; }
Step FocusIn() { return {Op::FocusIn}; }
Step FocusOut() { return {Op::FocusOut}; }
Step DisplayAsDefault(bool on) { return {Op::DisplayAsDefault, 0, 0, {}, {}, {}, on}; }
Step UserModeChanged() { return {Op::UserMode}; }
// Reuses x and y as the new width and height.
Step ResizeTo(int w, int h) { return {Op::Resize, w, h}; }

// Designer sets UserMode false on an attached ambient; NoAmbient builds the button with no
// ambient, so the UserMode set in the test body does not reach it.
enum class Host { RunTime, Designer, NoAmbient };

// The defaults describe a button that saw nothing: Value 1, normal state 1 drawn, timer off, no
// hover event, Style 0 at run time. Each row overrides only what its sequence changes.
struct Row {
  const char* name;
  std::vector<Step> steps{};
  // States asked of DrawButton: 0 pressed, 1 normal, 2 hot. A request is logged even when
  // DrawButton ignores it.
  std::vector<std::int32_t> requests{};
  QStringList events{};
  // Value after the steps. Each left press flips it, so a press from 1 leaves 0 and a press from 0
  // leaves 1; right and middle presses leave it alone.
  std::int32_t value = 1;
  // With Style 1 the drawn state follows Value rather than the state asked. A latched button with
  // Value 0 stays 0 after the release asks 1 and after a move asks hot 2.
  std::int32_t drawnState = 1;
  QString lastHoverEvent{};
  // The timer starts with the first move at run time and stops on the tick that finds the pointer
  // outside, so the ticks after that one do nothing. In the design and no-ambient rows, the moves
  // leave it off.
  bool timerOn = false;
  // Set by the tick that ends a visit and cleared by the next move, which also raises a new
  // MouseEnter.
  bool cursorLeft = false;
  // The focus cue is turned on by gaining focus or by DisplayAsDefault true, and off by losing
  // focus or by DisplayAsDefault false. Each of these changes asks to redraw the state currently
  // drawn.
  bool showFocus = false;
  std::int32_t style = 0;
  // Applied before Clear, so its redraw is not counted.
  std::int32_t initialValue = 1;
  Host host = Host::RunTime;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

const QString kEnter = QStringLiteral("MouseEnter");
const QString kExit = QStringLiteral("MouseExit");

// Builds the expected log line with positions in twips, 15 per pixel: Down(2, 3, 7) gives
// "MouseDown 2 0 45 105".
QString Mouse(const char* name, int button, int x = 10, int y = 10, int shift = 0) {
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(QLatin1String(name))
      .arg(button)
      .arg(shift)
      .arg(x * 15)
      .arg(y * 15);
}
// Shift, Ctrl and Alt held together reach the event as the mask 7.
QString Down(int button, int x = 10, int y = 10, int shift = 0) {
  return Mouse("MouseDown", button, x, y, shift);
}
QString Up(int button, int x = 10, int y = 10) { return Mouse("MouseUp", button, x, y); }
QString Moved(int button, int x = 10, int y = 10) { return Mouse("MouseMove", button, x, y); }

// In the events, left is button 1, right 2 and middle 4; left and right held together report 3.
const Qt::MouseButton L = Qt::LeftButton;
const Qt::MouseButton R = Qt::RightButton;
const Qt::MouseButton M = Qt::MiddleButton;

// The button is 80 x 24, and x = 80 or y = 24 still count as inside, while 81, 25 and -1 end a
// visit. After ResizeTo(100, 30) the edges follow, so Tick(100, 30) keeps the visit and Tick(101,
// 30) ends it.
const std::vector<Row>& Rows() {
  // At run time the first move raises MouseEnter and starts the timer without drawing, and the
  // second move asks hot 2. A tick with the pointer outside raises one MouseExit and asks 1 only
  // if hot had been drawn. In design mode or with no ambient, the first move already asks hot 2.
  static const std::vector<Row> rows = {
      // Hover tracking.
      {.name = "FirstMoveStartsTheTimerAndDrawsNothing",
       .steps = {Move()},
       .requests = {},
       .events = {kEnter, Moved(0)},
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "SecondMoveDrawsHot",
       .steps = {Move(), Move()},
       .requests = {2},
       .events = {kEnter, Moved(0), Moved(0)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "ManyMovesAndTicksRaiseOneMouseEnterAndDrawHotOnce",
       .steps = {Move(), Tick(), Move(3, 4), Tick(3, 4), Tick(3, 4), Move(5, 6), Move(7, 8),
                 Tick(7, 8)},
       .requests = {2},
       .events = {kEnter, Moved(0), Moved(0, 3, 4), Moved(0, 5, 6), Moved(0, 7, 8)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "TickOutsideEndsTheVisitWithOneMouseExitAndTheNormalLook",
       .steps = {Move(), Move(), Tick(-20, 10), Tick(-30, 10), Tick(-40, 10)},
       .requests = {2, 1},
       .events = {kEnter, Moved(0), Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "ExitFromTheNormalLookRequestsNothing",
       .steps = {Move(), Tick(100, 10)},
       .requests = {},
       .events = {kEnter, Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "EachVisitRaisesOneMouseEnterAndOneMouseExit",
       .steps = {Move(), Move(), Tick(10, 40), Move(), Move(), Move(), Tick(10, 40)},
       .requests = {2, 1, 2, 1},
       .events = {kEnter, Moved(0), Moved(0), kExit, kEnter, Moved(0), Moved(0), Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "MoveAfterAnExitClearsCursorLeftAndRestartsTheTimer",
       .steps = {Move(), Tick(-1, 10), Move(2, 2)},
       .requests = {},
       .events = {kEnter, Moved(0), kExit, kEnter, Moved(0, 2, 2)},
       .lastHoverEvent = kEnter,
       .timerOn = true},

      // The edge column x = 80 and row y = 24 belong to the button.
      {.name = "MovesOnTheEdgeColumnAndRowAreInside",
       .steps = {Move(80, 10), Move(10, 24), Move(80, 24), Move(0, 0)},
       .requests = {2},
       .events = {kEnter, Moved(0, 80, 10), Moved(0, 10, 24), Moved(0, 80, 24), Moved(0, 0, 0)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "TicksOnTheEdgeColumnAndRowKeepTheVisit",
       .steps = {Move(), Tick(80, 24), Tick(80, 0), Tick(0, 24), Tick(0, 0)},
       .requests = {},
       .events = {kEnter, Moved(0)},
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "TickOnePastTheRightEdgeEndsTheVisit",
       .steps = {Move(), Tick(81, 10)},
       .events = {kEnter, Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "TickOnePastTheBottomEdgeEndsTheVisit",
       .steps = {Move(), Tick(10, 25)},
       .events = {kEnter, Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "TickOneLeftOfTheButtonEndsTheVisit",
       .steps = {Move(), Tick(-1, 0)},
       .events = {kEnter, Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
      {.name = "TickOneAboveTheButtonEndsTheVisit",
       .steps = {Move(), Tick(0, -1)},
       .events = {kEnter, Moved(0), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},

      // Presses, releases and Value.
      {.name = "LeftPressFromTheNormalLookDrawsPressedAndSetsValueZero",
       .steps = {Press(L)},
       .requests = {0},
       .events = {Down(1)},
       .value = 0,
       .drawnState = 0},
      {.name = "LeftPressFromTheHotLookSetsValueZero",
       .steps = {Move(), Move(), Press(L)},
       .requests = {2, 0},
       .events = {kEnter, Moved(0), Moved(0), Down(1)},
       .value = 0,
       .drawnState = 0,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "LeftReleaseDrawsNormalAndCompletesAClick",
       .steps = {Press(L), Release(L)},
       .requests = {0, 1},
       .events = {Down(1), Up(1), QStringLiteral("Click")},
       .value = 0},
      {.name = "LeftPressWhileThePressedLookIsDrawnSetsValueOne",
       .steps = {Press(L)},
       .requests = {0},
       .events = {Down(1)},
       .value = 1,
       .drawnState = 0,
       .initialValue = 0},
      {.name = "RightPressAndReleaseRaiseTheirEventsOnly",
       .steps = {Press(R), Release(R)},
       .requests = {},
       .events = {Down(2), Up(2)}},
      {.name = "RightPressWhileHotKeepsTheHotLookAndValue",
       .steps = {Move(), Move(), Press(R), Release(R)},
       .requests = {2},
       .events = {kEnter, Moved(0), Moved(0), Down(2), Up(2)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "MiddlePressAndReleaseRaiseTheirEventsOnly",
       .steps = {Press(M), Release(M)},
       .requests = {},
       .events = {Down(4), Up(4)}},
      {.name = "ReleaseOutsideRaisesMouseUpButNoClick",
       .steps = {Press(L), Release(L, 90, 10)},
       .requests = {0, 1},
       .events = {Down(1), Up(1, 90, 10)},
       .value = 0},
      {.name = "ShiftCtrlAndAltReachThePressAsTheShiftMask",
       .steps = {Press(L, 10, 10, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)},
       .requests = {0},
       .events = {Down(1, 10, 10, 7)},
       .value = 0,
       .drawnState = 0},
      {.name = "PositionsArriveInTwips",
       .steps = {Press(R, 3, 7), Release(R, 0, 23)},
       .events = {Down(2, 3, 7), Up(2, 0, 23)}},

      // Style 1 draws from Value, which every left press flips.
      {.name = "Style1OnePressLatchesTheButtonDown",
       .steps = {Press(L), Release(L)},
       .requests = {0, 1},
       .events = {Down(1), Up(1), QStringLiteral("Click")},
       .value = 0,
       .drawnState = 0,
       .style = 1},
      {.name = "Style1TwoPressesBringValueAndLookBack",
       .steps = {Press(L), Release(L), Press(L), Release(L)},
       .requests = {0, 1, 0, 1},
       .events = {Down(1), Up(1), QStringLiteral("Click"), Down(1), Up(1), QStringLiteral("Click")},
       .style = 1},
      {.name = "Style1LatchedShowsPressedWhenHotIsAsked",
       .steps = {Press(L), Release(L), Move(), Move()},
       .requests = {0, 1, 2},
       .events = {Down(1), Up(1), QStringLiteral("Click"), kEnter, Moved(0), Moved(0)},
       .value = 0,
       .drawnState = 0,
       .lastHoverEvent = kEnter,
       .timerOn = true,
       .style = 1},
      {.name = "Style1RightPressLeavesTheToggleAlone",
       .steps = {Press(R), Release(R)},
       .requests = {},
       .events = {Down(2), Up(2)},
       .style = 1},

      // Moves with buttons held.
      {.name = "MoveWithTheLeftButtonHeldDrawsPressed",
       .steps = {Move(), MoveLeft()},
       .requests = {0},
       .events = {kEnter, Moved(0), Moved(1)},
       .drawnState = 0,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "MoveWithOtherButtonsHeldRequestsNothing",
       .steps = {Move(), Move(10, 10, R), Move(10, 10, Qt::LeftButton | Qt::RightButton),
                 Move(10, 10, M)},
       .requests = {},
       .events = {kEnter, Moved(0), Moved(2), Moved(3), Moved(4)},
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "CapturedMovesOutsideRaiseNoMouseMove",
       .steps = {Move(), Press(L), MoveLeft(-5, 10), MoveLeft(81, 10), MoveLeft(10, -1),
                 MoveLeft(10, 25)},
       .requests = {0},
       .events = {kEnter, Moved(0), Down(1)},
       .value = 0,
       .drawnState = 0,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "FirstCapturedMoveOutsideAfterAnExitOnlyRestartsTheTimer",
       .steps = {Press(L), MoveLeft(-5, 10)},
       .requests = {0},
       .events = {Down(1)},
       .value = 0,
       .drawnState = 0,
       .timerOn = true},
      {.name = "PressedLeavingAndComingBackRedrawsPressedOnTheSecondMoveIn",
       .steps = {Move(), Press(L), MoveLeft(-5, 10), Tick(-5, 10), MoveLeft(-6, 10),
                 MoveLeft(-7, 10), Tick(-7, 10), MoveLeft(), MoveLeft(), Release(L)},
       // The 0 asked outside is ignored by DrawButton: the pointer is out.
       .requests = {0, 1, 0, 0, 1},
       .events = {kEnter, Moved(0), Down(1), kExit, kEnter, Moved(1), Moved(1), Up(1),
                  QStringLiteral("Click")},
       .value = 0,
       .drawnState = 1,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "PressedAskedOutsideIsIgnored",
       .steps = {Move(), Press(L), MoveLeft(-5, 10), Tick(-5, 10), MoveLeft(-6, 10),
                 MoveLeft(-7, 10)},
       .requests = {0, 1, 0},
       .events = {kEnter, Moved(0), Down(1), kExit},
       .value = 0,
       .drawnState = 1,
       .lastHoverEvent = kExit,
       .timerOn = true},

      // Design mode: no hover tracking at all.
      {.name = "DesignerDrawsHotOnTheFirstMoveAndNeverStartsTheTimer",
       .steps = {Move(), Move(), Tick(-50, -50)},
       .requests = {2},
       .events = {kEnter, Moved(0), Moved(0)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .host = Host::Designer},
      {.name = "ButtonWithoutAmbientPropertiesBehavesAsInADesigner",
       .steps = {Move(), Move(), Tick(-50, -50)},
       .requests = {2},
       .events = {kEnter, Moved(0), Moved(0)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .host = Host::NoAmbient},

      // Focus and the default-button cue redraw the state drawn.
      {.name = "FocusGainedAndLostRedrawTheDrawnState",
       .steps = {Move(), Move(), FocusIn(), FocusOut()},
       .requests = {2, 2, 2},
       .events = {kEnter, Moved(0), Moved(0)},
       .drawnState = 2,
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "FocusGainedTurnsTheCueOn",
       .steps = {FocusIn()},
       .requests = {1},
       .showFocus = true},
      {.name = "DisplayAsDefaultTurnsTheCueOnAndOff",
       .steps = {DisplayAsDefault(true), DisplayAsDefault(false)},
       .requests = {1, 1}},
      {.name = "DisplayAsDefaultLeavesTheCueOn",
       .steps = {DisplayAsDefault(true)},
       .requests = {1},
       .showFocus = true},
      {.name = "OtherAmbientChangesAreIgnored", .steps = {UserModeChanged()}, .requests = {}},

      // Resize always asks for the normal state, then raises Resize.
      {.name = "ResizeDrawsNormalFromTheHotLookAndRaisesResize",
       .steps = {Move(), Move(), ResizeTo(100, 30)},
       .requests = {2, 1},
       .events = {kEnter, Moved(0), Moved(0), QStringLiteral("Resize")},
       .lastHoverEvent = kEnter,
       .timerOn = true},
      {.name = "ResizeMakesTheEdgesFollowTheNewSize",
       .steps = {ResizeTo(100, 30), Move(100, 30), Tick(100, 30), Tick(101, 30)},
       .requests = {1},
       .events = {QStringLiteral("Resize"), kEnter, Moved(0, 100, 30), kExit},
       .lastHoverEvent = kExit,
       .cursorLeft = true},
  };
  return rows;
}

class ButtonExInputRequests : public ::testing::TestWithParam<Row> {};

// Positions are mapped to global through the button, as the toolkit would report them; held
// accumulates across steps so each event reports the buttons still down.
void Send(InputHost& host, const Step& step, Qt::MouseButtons& held) {
  ButtonEx* b = host.button;
  const QPointF local(step.x, step.y);
  const QPointF global = b->mapToGlobal(local);
  switch (step.op) {
    case Op::Press: {
      // The button is added before the event is built, so a press lists itself among the held
      // buttons.
      held |= step.button;
      QMouseEvent e(QEvent::MouseButtonPress, local, global, step.button, held, step.modifiers);
      QApplication::sendEvent(b, &e);
      return;
    }
    case Op::Release: {
      // Removed before the event is built, so releasing the only held button reports none held.
      held &= ~Qt::MouseButtons(step.button);
      QMouseEvent e(QEvent::MouseButtonRelease, local, global, step.button, held, step.modifiers);
      QApplication::sendEvent(b, &e);
      return;
    }
    case Op::Move: {
      // Uses the step's own held set rather than the running one, so a captured move has to be
      // written as MoveLeft.
      QMouseEvent e(QEvent::MouseMove, local, global, Qt::NoButton, step.held, step.modifiers);
      QApplication::sendEvent(b, &e);
      return;
    }
    case Op::Tick:
      // The pointer is placed first because the tick reads the cursor position from the host, not
      // from an event.
      host.PlacePointer(step.x, step.y);
      P::Tick(*b);
      return;
    case Op::FocusIn: {
      QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
      QApplication::sendEvent(b, &e);
      return;
    }
    case Op::FocusOut: {
      QFocusEvent e(QEvent::FocusOut, Qt::OtherFocusReason);
      QApplication::sendEvent(b, &e);
      return;
    }
    // These change the host's AmbientProperties. UserMode is set to true, its current value at run
    // time, and the row for it expects no redraw.
    case Op::DisplayAsDefault: host.ambient.SetDisplayAsDefault(step.flag); return;
    case Op::UserMode: host.ambient.SetUserMode(true); return;
    // The button asks for normal 1 and then raises Resize, even from the hot look.
    case Op::Resize: b->resize(step.x, step.y); return;
  }
}

}  // namespace

TEST_P(ButtonExInputRequests, RequestsEventsAndStateFollowTheInput) {
  const Row& row = GetParam();
  // NoAmbient builds the button without ambient properties; RunTime and Designer differ only in
  // the UserMode set next.
  InputHost host(row.host != Host::NoAmbient);
  host.ambient.SetUserMode(row.host == Host::RunTime);
  host.button->SetStyle(row.style);
  // Style comes before Value, then Clear, so the redraws these setters cause are not part of the
  // row's requests.
  host.button->SetValue(row.initialValue);
  host.Clear();

  // Starts empty; Send adds and removes buttons as presses and releases arrive.
  Qt::MouseButtons held;
  for (const Step& step : row.steps) Send(host, step, held);

  EXPECT_EQ(host.requests, row.requests);
  EXPECT_EQ(host.events, row.events);
  EXPECT_EQ(host.button->Value(), row.value);
  EXPECT_EQ(host.DrawnState(), row.drawnState);
  EXPECT_EQ(host.LastHoverEvent(), row.lastHoverEvent);
  EXPECT_EQ(host.TimerOn(), row.timerOn);
  EXPECT_EQ(P::CursorLeft(*host.button), row.cursorLeft);
  EXPECT_EQ(P::ShowFocus(*host.button), row.showFocus);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ButtonExInputRequests, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });
