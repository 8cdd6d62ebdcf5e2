/*
 * Drives a ButtonEx inside an InputHost window with real toolkit input from QTest and checks what
 * it raises, logged as strings in host.events, and the states it asks DrawButton for, logged in
 * host.requests. Each test builds its own host. The helpers PointerOnto and Focus put the pointer
 * or the focus in place first, and Focus clears the logs so that a test sees only its own input.
 * Hover tests run the real timer, which checks the pointer position the host sets with
 * PlacePointer. Pace, key and access-key cases come from row tables whose name field names each
 * generated test.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "ButtonExInputHost.h"
#include "buttonex/ButtonExHoverPace.h"

using namespace velto;

// The button on a real window: the pointer and keys as the toolkit delivers
// them from QTest, the focus, the access key, the running hover timer and
// the resize a skin makes while the button draws.

namespace {

using P = ButtonExProbe;

// Moves the pointer onto the button from elsewhere in the window, so the
// toolkit sees a real move even where an earlier test left the pointer.
void PointerOnto(InputHost& host, QPoint at) {
  QTest::mouseMove(&host, QPoint(250, 10));
  // Set before the move that starts the timer, so the timer's first tick finds the pointer where
  // the toolkit put it.
  host.PlacePointer(at.x(), at.y());
  QTest::mouseMove(host.button, at);
}

void Focus(InputHost& host) {
  // Qt::OtherFocusReason rather than Tab, so the focus arrives without a keyboard press.
  host.button->setFocus(Qt::OtherFocusReason);
  // Lets the focus change be delivered before the logs are cleared, so its events do not leak into
  // the key rows.
  QApplication::processEvents();
  host.Clear();
}

}  // namespace

// ---- Pointer through the toolkit ----

TEST(ButtonExWidgetPointer, LeftClickRaisesDownUpClickAndTogglesValue) {
  InputHost host;
  QTest::mouseClick(host.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // The filter keeps only the press, release and click events and drops any hover events the click
  // raises. Coordinates are 15 times the pixel position: 10 becomes 150. Button 1 is left and the
  // shift state is 0.
  EXPECT_EQ(host.events.filter(QRegularExpression("^(MouseDown|MouseUp|Click)")),
            QStringList({"MouseDown 1 0 150 150", "MouseUp 1 0 150 150", "Click"}));
  // Value starts at 1, as the right-click test shows, so a left click toggles it to 0.
  EXPECT_EQ(host.button->Value(), 0);
  // After the release the face is back to the normal state 1.
  EXPECT_EQ(host.DrawnState(), 1);
}

TEST(ButtonExWidgetPointer, RightClickRaisesItsMouseEventsOnlyAndChangesNothing) {
  InputHost host;
  QTest::mouseClick(host.button, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 6));
  EXPECT_EQ(host.events.filter(QRegularExpression("^(MouseDown|MouseUp|Click)")),
            QStringList({"MouseDown 2 1 60 90", "MouseUp 2 1 60 90"}));
  EXPECT_EQ(host.button->Value(), 1);
  EXPECT_EQ(host.DrawnState(), 1);
  // No request for state 0 means the right button never draws the pressed face.
  for (std::int32_t state : host.requests) EXPECT_NE(state, 0);
}

TEST(ButtonExWidgetPointer, PressInsideReleasedOutsideIsNoClick) {
  InputHost host;
  ButtonEx* b = host.button;
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // The button holds the press, so this move past its right side is still delivered to it, as Qt
  // does for a pressed widget.
  QTest::mouseMove(b, QPoint(120, 10));
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(120, 10));
  EXPECT_FALSE(host.events.contains(QStringLiteral("Click")));
  // The release is still reported, at 120 pixels, which is 1800.
  EXPECT_TRUE(host.events.contains(QStringLiteral("MouseUp 1 0 1800 150")));
  // The move outside was captured by the button and raised no MouseMove.
  EXPECT_FALSE(host.events.contains(QStringLiteral("MouseMove 1 0 1800 150")));
}

TEST(ButtonExWidgetPointer, ClickTakesTheFocus) {
  InputHost host;
  QTest::mouseClick(host.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(host.button->hasFocus());
  EXPECT_TRUE(P::ShowFocus(*host.button));
}

// ---- Hover with the real timer ----

TEST(ButtonExWidgetHover, RunningTimerEndsTheVisitWhenThePointerLeaves) {
  InputHost host;
  ButtonEx* b = host.button;
  PointerOnto(host, QPoint(10, 10));
  // A second move, with the placed pointer matching it, so the ticks see the pointer over the
  // button.
  host.PlacePointer(11, 10);
  QTest::mouseMove(b, QPoint(11, 10));
  ASSERT_TRUE(host.TimerOn());
  // Several ticks run in 30 ms; each finds the pointer over the button, so the hot state 2 stays.
  QTest::qWait(30);
  EXPECT_TRUE(host.TimerOn()) << "ticks over the button keep the visit";
  EXPECT_EQ(host.DrawnState(), 2);

  // Only the placed position changes and no toolkit event is sent, so only the timer can notice
  // the pointer leaving.
  host.PlacePointer(10, 200);
  // Polls for up to 2 s until a tick ends the visit and stops the timer.
  QTRY_VERIFY_WITH_TIMEOUT(!host.TimerOn(), 2000);
  EXPECT_EQ(host.events.count(QStringLiteral("MouseEnter")), 1);
  EXPECT_EQ(host.events.count(QStringLiteral("MouseExit")), 1);
  EXPECT_EQ(host.DrawnState(), 1);
  EXPECT_EQ(host.LastHoverEvent(), QStringLiteral("MouseExit"));
}

TEST(ButtonExWidgetHover, ResolvesTheVisitAtTheRestingPaceToo) {
  InputHost host;
  ButtonEx* b = host.button;
  PointerOnto(host, QPoint(10, 10));
  ASSERT_TRUE(b->underMouse());
  // Waits up to 5 s for the still pointer to slow the timer to RestingInterval, so the exit below
  // must be detected at the slow pace.
  QTRY_COMPARE_WITH_TIMEOUT(P::Timer1(*b).Interval(), ButtonExHoverPace::RestingInterval, 5000);
  // x = -5 lies left of the button.
  host.PlacePointer(-5, 10);
  QTRY_VERIFY_WITH_TIMEOUT(!host.TimerOn(), 2000);
  EXPECT_EQ(host.events.count(QStringLiteral("MouseExit")), 1);
}

// The pointer stays where the button was; hiding must end the visit, or the
// timer would poll for as long as the pointer rests there. The host window
// is destroyed at the end while its button is hovered, too: no event may
// reach its half-destroyed handlers.
TEST(ButtonExWidgetHover, HidingTheButtonOrItsWindowEndsTheVisit) {
  // Runs the same checks with only the button hidden and with the whole window hidden. A fresh
  // host is made each time, so the counts below start from zero.
  for (const bool wholeWindow : {false, true}) {
    SCOPED_TRACE(wholeWindow ? "window hidden" : "button hidden");
    InputHost host;
    ButtonEx* b = host.button;
    PointerOnto(host, QPoint(10, 10));
    QTest::mouseMove(b, QPoint(11, 10));
    ASSERT_TRUE(host.TimerOn());
    ASSERT_EQ(host.DrawnState(), 2);
    if (wholeWindow) {
      host.hide();
    } else {
      b->hide();
    }
    // The timer stops during hide() itself, before any queued event is processed.
    EXPECT_FALSE(host.TimerOn());
    // The MouseExit is counted only after queued events have run.
    QApplication::processEvents();
    EXPECT_EQ(host.events.count(QStringLiteral("MouseExit")), 1);
    EXPECT_EQ(host.DrawnState(), 1) << "shown again, it must not look hot";

    // Shown again under the resting pointer: the next real move starts over.
    host.show();
    // Both calls are needed: one case hid the window and the other hid the button.
    b->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Long enough for a tick to run if showing alone had restarted the timer.
    QTest::qWait(20);
    EXPECT_FALSE(host.TimerOn());
    QTest::mouseMove(b, QPoint(12, 10));
    EXPECT_TRUE(host.TimerOn());
    // Two enters in this host: the first visit and the one the move after showing starts.
    EXPECT_EQ(host.events.count(QStringLiteral("MouseEnter")), 2);
  }
}

TEST(ButtonExWidgetHover, DesignerNeverStartsTheTimer) {
  InputHost host;
  // With user mode off the button must neither start the timer nor begin a visit, so no MouseExit
  // can follow.
  host.ambient.SetUserMode(false);
  PointerOnto(host, QPoint(10, 10));
  QTest::mouseMove(host.button, QPoint(12, 10));
  QTest::qWait(20);
  EXPECT_FALSE(host.TimerOn());
  EXPECT_FALSE(host.events.contains(QStringLiteral("MouseExit")));
}

// The poll slows once the pointer rests over the button and speeds up again
// at the next sign of life. One row per input sequence; ticks are counted.
namespace {

struct PaceRow {
  const char* name;
  // In button pixels; a point at or past the width is outside the widget for the toolkit.
  QPoint restAt;    // where the pointer rests while the ticks run
  int ticks;        // ticks at that spot
  bool moveAfter;   // then a move over the button
  bool leaveAfter;  // then the pointer goes to the window outside the button
  // Interval read at the end: 1 for the fast pace, or RestingInterval.
  int expectedInterval;
};

// Googletest prints a failing row through this overload, by its name only.
void PrintTo(const PaceRow& row, std::ostream* os) { *os << row.name; }

}  // namespace

class ButtonExHoverPaceOnWidget : public ::testing::TestWithParam<PaceRow> {};

TEST_P(ButtonExHoverPaceOnWidget, IntervalFollowsThePointer) {
  const PaceRow& row = GetParam();
  InputHost host;
  ButtonEx* b = host.button;
  PointerOnto(host, QPoint(10, 10));
  ASSERT_TRUE(host.TimerOn());
  // Keep the real timer out of the count: it is restarted at every change
  // and the probe ticks well inside one interval.
  host.PlacePointer(row.restAt.x(), row.restAt.y());
  // The edge column is outside the widget for the toolkit.
  if (row.restAt.x() >= b->width()) QTest::mouseMove(&host, b->mapTo(&host, row.restAt));
  // The ticks are driven by hand, exactly row.ticks times, so the count does not depend on timing.
  for (int i = 0; i < row.ticks; ++i) P::Tick(*b);
  if (row.moveAfter) QTest::mouseMove(b, QPoint(20, 12));
  if (row.leaveAfter) QTest::mouseMove(&host, QPoint(250, 100));
  EXPECT_EQ(P::Timer1(*b).Interval(), row.expectedInterval);
}

// Ten still ticks keep the fast pace and sixty slow it, so the slow-down comes after more than 10
// and at most 60 still ticks. A move or a leave restores 1. Two hundred ticks on the edge column
// keep 1, because that spot does not count as resting over the button.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonExHoverPaceOnWidget,
    ::testing::Values(
        PaceRow{"FewStillTicksKeepTheFastPace", {10, 10}, 10, false, false, 1},
        PaceRow{"RestingOverTheButtonSlowsThePoll",
                {10, 10},
                60,
                false,
                false,
                ButtonExHoverPace::RestingInterval},
        PaceRow{"AMoveAfterRestingSpeedsItUp", {10, 10}, 60, true, false, 1},
        PaceRow{"LeavingTheWidgetSpeedsItUp", {10, 10}, 60, false, true, 1},
        PaceRow{"RestingOnTheEdgeColumnKeepsTheFastPace", {80, 10}, 200, false, false, 1}),
    [](const ::testing::TestParamInfo<PaceRow>& info) { return std::string(info.param.name); });

// ---- Keys ----

namespace {

struct KeyRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QStringList events;
  // Raw events carry this text, for keys whose text from QTest would differ from what a keyboard
  // types, such as "A" with Shift.
  const char* text = nullptr;  // sent as is, instead of QTest's own key text
  // Most keys ask for no redraw, so the default is empty.
  std::vector<std::int32_t> requests = {};  // states the key asks DrawButton for
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

}  // namespace

class ButtonExWidgetKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(ButtonExWidgetKeys, KeyRaisesKeyDownKeyPressKeyUp) {
  const KeyRow& row = GetParam();
  InputHost host;
  Focus(host);
  // Raw events send no separate modifier key presses, so the Shift rows log no KeyDown 16.
  if (row.text) {
    QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString::fromUtf8(row.text));
    QKeyEvent release(QEvent::KeyRelease, row.key, row.modifiers, QString::fromUtf8(row.text));
    QApplication::sendEvent(host.button, &press);
    QApplication::sendEvent(host.button, &release);
  } else {
    // keyClick also presses and releases each modifier key. That is why the Ctrl rows begin with
    // KeyDown 17 2 and end with KeyUp 17 0, which reports 0 because Ctrl is up by then.
    QTest::keyClick(host.button, row.key, row.modifiers);
  }
  // Whole logs are compared, so both the order and any extra event count.
  EXPECT_EQ(host.events, row.events);
  EXPECT_EQ(host.requests, row.requests);
}

// Modifier states read Shift 1, Ctrl 2, Alt 4. KeyDown carries a key code and KeyPress the typed
// character: comma is 188 and 44, keypad 7 is 103 and 55. Ctrl+A types 1, Ctrl+Enter types 10,
// Alt+Q types nothing. F-keys, arrows, Delete and Home raise no KeyPress. Enter clicks before
// KeyUp; Space clicks after KeyUp and asks for states 0 then 1. é types 233 and a character beyond
// eight bits types 63, each with no KeyDown or KeyUp.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonExWidgetKeys,
    ::testing::Values(
        KeyRow{"LetterA", Qt::Key_A, Qt::NoModifier, {"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}},
        KeyRow{"ShiftModifierKeyCountsItself",
               Qt::Key_Shift,
               Qt::NoModifier,
               {"KeyDown 16 1", "KeyUp 16 0"}},
        KeyRow{"ShiftA",
               Qt::Key_A,
               Qt::ShiftModifier,
               {"KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"},
               "A"},
        KeyRow{"CtrlATypesControlCodeOne",
               Qt::Key_A,
               Qt::ControlModifier,
               {"KeyDown 17 2", "KeyDown 65 2", "KeyPress 1", "KeyUp 65 2", "KeyUp 17 0"}},
        KeyRow{"AltQTypesNothing",
               Qt::Key_Q,
               Qt::AltModifier,
               {"KeyDown 18 4", "KeyDown 81 4", "KeyUp 81 4", "KeyUp 18 0"}},
        KeyRow{"Digit5", Qt::Key_5, Qt::NoModifier, {"KeyDown 53 0", "KeyPress 53", "KeyUp 53 0"}},
        KeyRow{"KeypadDigit7",
               Qt::Key_7,
               Qt::KeypadModifier,
               {"KeyDown 103 0", "KeyPress 55", "KeyUp 103 0"}},
        KeyRow{"ShiftedDigitOneIsTheDigitKey",
               Qt::Key_Exclam,
               Qt::ShiftModifier,
               {"KeyDown 49 1", "KeyPress 33", "KeyUp 49 1"},
               "!"},
        KeyRow{"F5", Qt::Key_F5, Qt::NoModifier, {"KeyDown 116 0", "KeyUp 116 0"}},
        KeyRow{"F12", Qt::Key_F12, Qt::NoModifier, {"KeyDown 123 0", "KeyUp 123 0"}},
        KeyRow{"LeftArrow", Qt::Key_Left, Qt::NoModifier, {"KeyDown 37 0", "KeyUp 37 0"}},
        KeyRow{"DownArrow", Qt::Key_Down, Qt::NoModifier, {"KeyDown 40 0", "KeyUp 40 0"}},
        KeyRow{"EnterClicksAfterItsKeyEvents",
               Qt::Key_Return,
               Qt::NoModifier,
               {"KeyDown 13 0", "KeyPress 13", "Click", "KeyUp 13 0"}},
        KeyRow{"KeypadEnterClicksToo",
               Qt::Key_Enter,
               Qt::KeypadModifier,
               {"KeyDown 13 0", "KeyPress 13", "Click", "KeyUp 13 0"}},
        KeyRow{"CtrlEnterTypesLineFeed",
               Qt::Key_Return,
               Qt::ControlModifier,
               {"KeyDown 17 2", "KeyDown 13 2", "KeyPress 10", "KeyUp 13 2", "KeyUp 17 0"}},
        KeyRow{"Escape",
               Qt::Key_Escape,
               Qt::NoModifier,
               {"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"}},
        KeyRow{"SpacePressesOnDownAndClicksAfterKeyUp",
               Qt::Key_Space,
               Qt::NoModifier,
               {"KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", "Click"},
               nullptr,
               {0, 1}},
        KeyRow{"CtrlSpaceDoesNotPress",
               Qt::Key_Space,
               Qt::ControlModifier,
               {"KeyDown 17 2", "KeyDown 32 2", "KeyPress 32", "KeyUp 32 2", "KeyUp 17 0"}},
        KeyRow{"Backspace",
               Qt::Key_Backspace,
               Qt::NoModifier,
               {"KeyDown 8 0", "KeyPress 8", "KeyUp 8 0"}},
        KeyRow{
            "DeleteTypesNothing", Qt::Key_Delete, Qt::NoModifier, {"KeyDown 46 0", "KeyUp 46 0"}},
        KeyRow{"Home", Qt::Key_Home, Qt::NoModifier, {"KeyDown 36 0", "KeyUp 36 0"}},
        KeyRow{"Comma",
               Qt::Key_Comma,
               Qt::NoModifier,
               {"KeyDown 188 0", "KeyPress 44", "KeyUp 188 0"}},
        KeyRow{"LatinOneLetterTypesItsCode",
               Qt::Key_Eacute,
               Qt::NoModifier,
               {"KeyPress 233"},
               "\u00e9"},
        KeyRow{"CharacterOutsideEightBitsTypesAQuestionMark",
               Qt::Key_unknown,
               Qt::NoModifier,
               {"KeyPress 63"},
               "\u20ac"}),
    [](const ::testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

TEST(ButtonExWidgetKeysMore, HeldKeyRepeatsKeyDownAndKeyPressButNotKeyUp) {
  InputHost host;
  Focus(host);
  const auto send = [&](QEvent::Type type, bool repeat) {
    QKeyEvent e(type, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), repeat);
    QApplication::sendEvent(host.button, &e);
  };
  send(QEvent::KeyPress, false);
  // An auto-repeated release raises nothing, each repeated press raises KeyDown and KeyPress
  // again, and only the final plain release raises KeyUp.
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(host.events, QStringList({"KeyDown 66 0", "KeyPress 98", "KeyDown 66 0", "KeyPress 98",
                                      "KeyDown 66 0", "KeyPress 98", "KeyUp 66 0"}));
}

TEST(ButtonExWidgetKeysMore, KeyAsciiSetToZeroByTheHandlerDoesNotSwallowTheKey) {
  InputHost host;
  Focus(host);
  QObject::connect(host.button, &ButtonEx::KeyPress, host.button,
                   [](std::int16_t& KeyAscii) { KeyAscii = 0; });
  QTest::keyClick(host.button, Qt::Key_C);
  QTest::keyClick(host.button, Qt::Key_C);
  EXPECT_EQ(host.events, QStringList({"KeyDown 67 0", "KeyPress 99", "KeyUp 67 0", "KeyDown 67 0",
                                      "KeyPress 99", "KeyUp 67 0"}));
}

TEST(ButtonExWidgetKeysMore, SpaceLooksPressedUntilReleasedEvenWithThePointerOutside) {
  InputHost host;
  Focus(host);
  // Ends any visit first, so the drawn states below come from the key alone.
  P::RaiseNamedEvent(*host.button, QStringLiteral("MouseExit"), {});
  host.Clear();
  QTest::keyPress(host.button, Qt::Key_Space);
  // Space down draws the pressed state 0 but does not click yet.
  EXPECT_EQ(host.DrawnState(), 0);
  EXPECT_FALSE(host.events.contains(QStringLiteral("Click")));
  QTest::keyRelease(host.button, Qt::Key_Space);
  // The release draws the normal face and clicks once, although the pointer is outside.
  EXPECT_EQ(host.DrawnState(), 1);
  EXPECT_EQ(host.events.count(QStringLiteral("Click")), 1);
}

TEST(ButtonExWidgetKeysMore, HeldSpaceOrEnterClicksOnce) {
  InputHost host;
  Focus(host);
  // Space and Return each get a repeated press and release; the repeats must not click again.
  for (const auto& [key, text] : {std::pair{Qt::Key_Space, " "}, std::pair{Qt::Key_Return, "\r"}}) {
    SCOPED_TRACE(text);
    host.Clear();
    const auto send = [&](QEvent::Type type, bool repeat) {
      QKeyEvent e(type, key, Qt::NoModifier, QString::fromLatin1(text), repeat);
      QApplication::sendEvent(host.button, &e);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(host.events.count(QStringLiteral("Click")), 1);
  }
}

TEST(ButtonExWidgetKeysMore, FocusLeavingWhileSpaceIsDownDropsThePress) {
  InputHost host;
  Focus(host);
  QTest::keyPress(host.button, Qt::Key_Space);
  ASSERT_EQ(host.DrawnState(), 0);
  // Focus moves away while Space is held: the face returns to 1 and the pending press is dropped.
  host.focusHolder->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(host.DrawnState(), 1);
  QTest::keyRelease(host.button, Qt::Key_Space);
  // The later release reaches a button that no longer holds a press, so it does not click.
  EXPECT_FALSE(host.events.contains(QStringLiteral("Click")));
}

TEST(ButtonExWidgetKeysMore, AKeyHandlerThatDeletesTheButtonEndsTheKeyPress) {
  InputHost host;
  Focus(host);
  QObject::connect(host.button, &ButtonEx::KeyDown, host.button,
                   [&host](std::int16_t&, std::int16_t&) { delete host.button; });
  QTest::keyPress(host.button, Qt::Key_Return);
  // Cleared so the test keeps no pointer to the deleted button.
  host.button = nullptr;
  // Only the KeyDown got through; nothing is raised after the deletion.
  EXPECT_EQ(host.events, QStringList({"KeyDown 13 0"}));
}

// ---- Focus ----

// The dotted cue 4 pixels in from the edge: its top row differs from the
// plain face (the caption is left empty).
bool ShowsFocusRectangle(ButtonEx& b) {
  const QImage& image = b.Image();
  const QRgb face = image.pixel(b.width() / 2, b.height() / 2);
  // Scans row 4 from x = 4 to width - 5; if the width is 8 or less the loop is empty and the
  // result is false.
  for (int x = 4; x < b.width() - 4; ++x) {
    if (image.pixel(x, 4) != face) return true;
  }
  return false;
}

TEST(ButtonExWidgetFocus, KeyboardFocusShowsTheDottedCueEvenWithoutAllowFocus) {
  InputHost host;
  ButtonEx* b = host.button;
  // The cue shows for keyboard focus even when AllowFocus is false.
  b->SetAllowFocus(false);
  b->SetAllowDefault(false);
  b->SetCaption(QString());
  QTest::keyClick(host.focusHolder, Qt::Key_Tab);
  ASSERT_TRUE(b->hasFocus());
  EXPECT_TRUE(ShowsFocusRectangle(*b));
  // Tab moves the focus on, and the cue goes with it.
  QTest::keyClick(b, Qt::Key_Tab);
  EXPECT_FALSE(ShowsFocusRectangle(*b));
}

TEST(ButtonExWidgetFocus, AClickGivesTheFocusWithoutTheCueUntilAKeyIsPressed) {
  InputHost host;
  ButtonEx* b = host.button;
  b->SetAllowFocus(false);
  b->SetCaption(QString());
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  ASSERT_TRUE(b->hasFocus());
  EXPECT_FALSE(ShowsFocusRectangle(*b));
  // A lone Shift press is enough to turn the cue on for focus given by a click.
  QTest::keyClick(b, Qt::Key_Shift);
  EXPECT_TRUE(ShowsFocusRectangle(*b));
}

TEST(ButtonExWidgetFocus, DesignerShowsNoKeyboardCue) {
  InputHost host;
  // In design mode even Tab focus draws no cue.
  host.ambient.SetUserMode(false);
  ButtonEx* b = host.button;
  b->SetCaption(QString());
  QTest::keyClick(host.focusHolder, Qt::Key_Tab);
  ASSERT_TRUE(b->hasFocus());
  EXPECT_FALSE(ShowsFocusRectangle(*b));
}


TEST(ButtonExWidgetFocus, TabBringsTheFocusAndItsCueAndTakesThemAway) {
  InputHost host;
  ButtonEx* b = host.button;
  QTest::keyClick(host.focusHolder, Qt::Key_Tab);
  ASSERT_TRUE(b->hasFocus());
  EXPECT_TRUE(P::ShowFocus(*b));
  QTest::keyClick(b, Qt::Key_Tab);
  EXPECT_FALSE(b->hasFocus());
  EXPECT_FALSE(P::ShowFocus(*b));
  // One redraw at state 1 when the focus arrives and one when it leaves.
  EXPECT_EQ(host.requests, (std::vector<std::int32_t>{1, 1}));
  // The press of Tab moves the focus and raises nothing; its release goes
  // to the control that has the focus by then.
  EXPECT_EQ(host.events, QStringList({"KeyUp 9 0"}));
}

TEST(ButtonExWidgetFocus, TheWindowSeesFocusInOnTheButton) {
  InputHost host;
  struct Watch : QObject {
    int focusIns = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::FocusIn) ++focusIns;
      // Returning false lets the FocusIn reach the button too.
      return false;
    }
  } watch;
  host.button->installEventFilter(&watch);
  host.button->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(watch.focusIns, 1);
  // StrongFocus is what lets both Tab and a click give the button focus.
  EXPECT_EQ(host.button->focusPolicy(), Qt::StrongFocus);
}

// ---- Access key ----

namespace {

struct AccessRow {
  const char* name;
  const char* caption;
  Qt::Key key;
  int clicks;
};

void PrintTo(const AccessRow& row, std::ostream* os) { *os << row.name; }

}  // namespace

class ButtonExWidgetAccessKey : public ::testing::TestWithParam<AccessRow> {};

TEST_P(ButtonExWidgetAccessKey, AltAndTheKeyOnTheWindowClicks) {
  const AccessRow& row = GetParam();
  InputHost host;
  host.button->SetCaption(QString::fromUtf8(row.caption));
  host.Clear();
  // The keys go to the window, not to the button, which is also why it must not take the focus.
  QTest::keyClick(&host, row.key, Qt::AltModifier);
  EXPECT_EQ(host.events.count(QStringLiteral("Click")), row.clicks);
  // The Click is the only event the access key raises.
  EXPECT_EQ(host.events.size(), row.clicks) << "no other event";
  EXPECT_FALSE(host.button->hasFocus());
}

// In "A&&&B" the pair && is a literal ampersand and the third & marks B. A lower-case mark still
// matches its letter key. An unmarked letter or a caption without a mark gives no click.
INSTANTIATE_TEST_SUITE_P(
    Captions, ButtonExWidgetAccessKey,
    ::testing::Values(AccessRow{"MarkedLetterClicks", "&Split", Qt::Key_S, 1},
                      AccessRow{"LowerCaseMarkClicksToo", "&join", Qt::Key_J, 1},
                      AccessRow{"LetterAfterALiteralAmpersandClicks", "A&&&B", Qt::Key_B, 1},
                      AccessRow{"UnmarkedLetterDoesNothing", "&Split", Qt::Key_P, 0},
                      AccessRow{"CaptionWithoutMarkHasNoKey", "Split", Qt::Key_S, 0}),
    [](const ::testing::TestParamInfo<AccessRow>& info) { return std::string(info.param.name); });

// ---- Resize ----

TEST(ButtonExWidgetResize, NewGeometryDrawsNormalAndRaisesResize) {
  InputHost host;
  host.button->setGeometry(20, 30, 120, 40);
  // A new size draws the normal face once and raises one Resize.
  EXPECT_EQ(host.requests, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(host.events, QStringList({"Resize"}));
  // Same size at a new position adds no Resize; the log still holds only the first one.
  host.button->setGeometry(25, 35, 120, 40);
  EXPECT_EQ(host.events, QStringList({"Resize"})) << "a move alone is no resize";
}

// A skin of another size resizes the button from inside DrawButton: each
// change, the width and then the height, runs a complete nested DrawButton(1)
// and Resize before the outer draw goes on, and DrawnState ends as the
// nested draw left it.
TEST(ButtonExWidgetResize, SkinOfAnotherSizeRunsNestedResizes) {
  InputHost host;
  ButtonEx* b = host.button;
  b->SetAppearance(2);
  PointerOnto(host, QPoint(10, 10));
  QTest::mouseMove(b, QPoint(12, 10));
  // The hot state is set up first, so the skin for that state is the one drawn.
  ASSERT_EQ(host.DrawnState(), 2);
  host.Clear();
  QImage skin(100, 30, QImage::Format_RGB32);
  skin.fill(qRgb(10, 20, 30));
  QStringList sizes;
  QObject::connect(b, &ButtonEx::Resize, b,
                   [&] { sizes << QStringLiteral("%1x%2").arg(b->width()).arg(b->height()); });
  // The hot skin is drawn for the hot state: its size is taken.
  b->SetSkinOver(std::make_shared<StdPicture>(skin, StdPicture::Bitmap));
  EXPECT_EQ(b->size(), QSize(100, 30));
  EXPECT_EQ(host.requests, (std::vector<std::int32_t>{1, 1}));
  // Width first, then height, so the first Resize sees the old height 24 with the new width 100.
  EXPECT_EQ(sizes, QStringList({"100x24", "100x30"}));
  // The hot state 2 is lost: the last nested draw used state 1.
  EXPECT_EQ(host.DrawnState(), 1);

  host.Clear();
  b->SetSkinUp(std::make_shared<StdPicture>(skin, StdPicture::Bitmap));
  // The up skin is also 100x30, the size already taken, so no draw runs and no Resize is raised.
  EXPECT_TRUE(host.requests.empty()) << "a skin of the size already taken resizes nothing";
  EXPECT_TRUE(host.events.isEmpty());
}
