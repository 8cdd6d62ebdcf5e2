/*
 * Checks the calculator window on its own. It covers where each control sits (twips divided by 15
 * per pixel) along with its caption, colour and font, the frameless fixed tool window, the state
 * the engine loads in, where the focus goes, and the accessible name of the focused strip. The
 * keyboard tests compare whole Snapshots: every mapped key must change the same things as a click
 * on its button, unmapped keys must change nothing, and Esc must hide the window without writing
 * anything. The last test uses an event filter to show that the key map acts before the focused
 * control receives the key press. Because the registers are program-wide globals, fixtures reset
 * them to empty, and tests that compare two windows save and restore them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/CalculatorButtons.h"
#include "tests/calculator/CalculatorHarness.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

class CalculatorWindow : public ::testing::Test {
 protected:
  // The registers are globals, so each test starts them from empty.
  void SetUp() override {
    FirstOperand = Variant();
    SecondOperand = Variant();
  }
  ScopedLocale locale_{kEnglish};
};

// --- Layout -----------------------------------------------------------------

struct ControlRow {
  const char* name;
  // Picks the row's widget out of a freshly built Calculator, so a single table can cover array
  // slots and named members alike.
  QWidget* (*control)(Calculator&);
  int left, top, width, height;  // twips within the client area
  // Rows with a caption are cast to CalculatorButton and have their button properties checked.
  const char* caption;           // nullptr: not a button
  std::optional<OLE_COLOR> colour;  // nullopt: the button text colour
  // A null face leaves the font unchecked, as for Picture1.
  const char* face;
  bool bold;
};

const OLE_COLOR kPurple = 8388736;  // red 128, green 0, blue 128
const OLE_COLOR kBrown = 16512;     // red 128, green 64, blue 0
// What ForeColor reports for the buttons whose row gives no colour.
const OLE_COLOR kButtonText = 0x80000012;

// A template per slot yields a plain function pointer for each array element; the named members
// use captureless lambdas, which convert to the same pointer type.
template <std::size_t I>
QWidget* NumberAt(Calculator& c) { return c.Number[I]; }
template <std::size_t I>
QWidget* OperatorAt(Calculator& c) { return c.Operator[I]; }

// Every position and size is a multiple of 15, so the pixel rectangle comes out exact: Number0 is
// 750 / 15 = 50 pixels wide, and Picture1's 15-twip height makes it a one-pixel strip at y = 160.
const ControlRow kControls[] = {
    {"Number7", NumberAt<7>, 60, 405, 360, 375, "7", std::nullopt, "Tahoma", true},
    {"Number8", NumberAt<8>, 450, 405, 360, 375, "8", std::nullopt, "Tahoma", true},
    {"Number9", NumberAt<9>, 825, 405, 360, 375, "9", std::nullopt, "Tahoma", true},
    {"OperatorPlus", OperatorAt<0>, 1200, 405, 360, 375, "+", kPurple, "Tahoma", false},
    {"Number4", NumberAt<4>, 60, 810, 360, 375, "4", std::nullopt, "Tahoma", true},
    {"Number5", NumberAt<5>, 450, 810, 360, 375, "5", std::nullopt, "Tahoma", true},
    {"Number6", NumberAt<6>, 825, 810, 360, 375, "6", std::nullopt, "Tahoma", true},
    {"OperatorMinus", OperatorAt<1>, 1200, 810, 360, 375, "-", kPurple, "Tahoma", false},
    {"Number1", NumberAt<1>, 60, 1200, 360, 375, "1", std::nullopt, "Tahoma", true},
    {"Number2", NumberAt<2>, 450, 1200, 360, 375, "2", std::nullopt, "Tahoma", true},
    {"Number3", NumberAt<3>, 825, 1200, 360, 375, "3", std::nullopt, "Tahoma", true},
    {"OperatorTimes", OperatorAt<2>, 1200, 1200, 360, 375, "*", kPurple, "Tahoma", false},
    {"Number0", NumberAt<0>, 60, 1590, 750, 375, "0", std::nullopt, "Tahoma", true},
    {"Decimal", [](Calculator& c) -> QWidget* { return c.Decimal; }, 825, 1590, 360, 375, ".", std::nullopt, "Tahoma", true},
    {"OperatorDivide", OperatorAt<3>, 1200, 1590, 360, 375, "/", kPurple, "Tahoma", false},
    {"Cancel", [](Calculator& c) -> QWidget* { return c.Cancel; }, 60, 1980, 360, 375, "C", kBrown, "Tahoma", true},
    {"Backspace", [](Calculator& c) -> QWidget* { return c.ButtonEx1; }, 450, 1980, 360, 375, "\u00AC", kBrown, "Symbol", false},
    {"OperatorEquals", OperatorAt<4>, 825, 1980, 735, 375, "=", kPurple, "Tahoma", false},
    {"Readout", [](Calculator& c) -> QWidget* { return c.Readout; }, 60, 45, 1515, 285, nullptr, std::nullopt, "Tahoma", false},
    {"Picture1", [](Calculator& c) -> QWidget* { return c.Picture1; }, 600, 2400, 855, 15, nullptr, std::nullopt, nullptr, false},
};

class CalculatorControl : public ::testing::TestWithParam<ControlRow> {};

TEST_P(CalculatorControl, SitsAtItsTwipsPositionWithItsCaptionColourAndFont) {
  const ControlRow& row = GetParam();
  Calculator calculator;
  QWidget* control = row.control(calculator);

  // Controls sit in ClientArea, not directly in the calculator, so their twips count from inside
  // the border.
  EXPECT_EQ(control->parentWidget(), calculator.ClientArea);
  // Integer division by 15 converts twips to pixels; for Readout, (60, 45, 1515, 285) becomes (4,
  // 3, 101, 19).
  EXPECT_EQ(control->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
  if (row.caption) {
    // The cast relies on every row with a caption naming a CalculatorButton.
    auto* button = static_cast<CalculatorButton*>(control);
    EXPECT_EQ(ButtonCaption(button), QString::fromUtf8(row.caption));
    EXPECT_EQ(button->ForeColor(), row.colour.value_or(kButtonText));
    EXPECT_EQ(button->Font()->Name(), row.face);
    EXPECT_EQ(button->Font()->Size(), 8.25);
    EXPECT_EQ(button->Font()->Bold(), row.bold);
    // Buttons never become the default button and never take the focus, so a click leaves the
    // focus where it was.
    EXPECT_FALSE(button->AllowDefault());
    EXPECT_FALSE(button->AllowFocus());
  } else if (row.face) {
    // QFontInfo reports the family actually resolved, not just the one requested.
    EXPECT_EQ(QFontInfo(control->font()).family(), row.face);
    EXPECT_EQ(control->font().bold(), row.bold);
    EXPECT_EQ(control->font().pixelSize(), 11);  // 8.25 pt at 96 dots per inch
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CalculatorControl, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlRow>& info) { return info.param.name; });

TEST_F(CalculatorWindow, IsAFixedToolWindowWithoutTitleBarAndAThinBorderAroundItsClientArea) {
  Calculator calculator;
  EXPECT_TRUE(calculator.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(calculator.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(calculator.windowTitle().isEmpty());
  // The client area sits 1 pixel in on every side, so the fixed size is 109 + 2 by 161 + 2, which
  // gives 111 by 163.
  EXPECT_EQ(calculator.ClientArea->geometry(), QRect(1, 1, 109, 161));  // 1635 x 2415 twips
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(calculator.minimumSize(), QSize(111, 163));
  EXPECT_EQ(calculator.maximumSize(), QSize(111, 163));
  EXPECT_EQ(calculator.frameShape(), QFrame::Box);
  EXPECT_EQ(calculator.lineWidth(), 1);
  EXPECT_FALSE(calculator.isVisible());
  EXPECT_EQ(QFontInfo(calculator.font()).family(), "System");
  EXPECT_TRUE(calculator.font().bold());
  EXPECT_EQ(calculator.font().pixelSize(), 13);  // 9.75 pt
}

TEST_F(CalculatorWindow, ReadoutIsARightAlignedBlackOnWhiteLabelWithASingleBorder) {
  Calculator calculator;
  EXPECT_TRUE(calculator.Readout->alignment().testFlag(Qt::AlignRight));
  EXPECT_EQ(calculator.Readout->frameShape(), QFrame::Box);
  EXPECT_EQ(calculator.Readout->lineWidth(), 1);
  EXPECT_EQ(calculator.Readout->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(calculator.Readout->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(calculator.Readout->autoFillBackground());
  // Plain text format keeps a readout such as "-" or a seeded text from being read as markup.
  EXPECT_EQ(calculator.Readout->textFormat(), Qt::PlainText);
}

TEST_F(CalculatorWindow, LoadResetsTheEngineUnderTheUsersSeparator) {
  for (const LocaleCase& localeCase : {kEnglish, kGerman}) {
    SCOPED_TRACE(localeCase.name);
    ScopedLocale locale(localeCase);
    // A new calculator for each locale, so its load-time reset runs under that locale's separator.
    Calculator calculator;
    EXPECT_EQ(calculator.Readout->text(), Local("0."));
    EXPECT_EQ(calculator.State().PointEntered, BooleanFalse);
    EXPECT_EQ(calculator.State().OperandCount, 0);
    // After load, no input kind is set and the pending operator is a single space.
    EXPECT_EQ(calculator.State().InputKind.ToText(), "NONE");
    EXPECT_EQ(calculator.State().PendingOperator.ToText(), " ");
  }
}

TEST_F(CalculatorWindow, BackspaceCaptionIsCharacter172DrawnAsALeftArrow) {
  Calculator calculator;
  EXPECT_EQ(ButtonCaption(calculator.ButtonEx1), QString(QChar(0xAC)));
  EXPECT_EQ(calculator.ButtonEx1->Font()->Name(), "Symbol");
  EXPECT_EQ(calculator.ButtonEx1->Font()->Charset(), 2);  // the Symbol set: 172 is the left arrow
}

// A digit moves the focus to the strip, an operator does not, and the digit buttons cannot take
// the focus at all.
TEST_F(CalculatorWindow, DigitMovesTheFocusToTheOnePixelStripAndButtonsNeverTakeIt) {
  StandInMainWindow main;
  Calculator& calculator = main.calculator();
  calculator.show();
  calculator.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
  // With the strip unfocused beforehand, the check after "+" shows that operators leave the focus
  // alone.
  calculator.Picture1->clearFocus();
  ASSERT_FALSE(calculator.Picture1->hasFocus());

  Press(main, '+');
  EXPECT_FALSE(calculator.Picture1->hasFocus());
  Press(main, '4');
  EXPECT_TRUE(calculator.Picture1->hasFocus());
  for (CalculatorButton* button : calculator.Number) EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// The strip that holds the focus is named after the readout, so a screen
// reader hears each new result as a name change of what has the focus (the
// event itself is heard through the real bus: tests/e2e/accessibility.sh).
TEST_F(CalculatorWindow, TheFocusedStripIsNamedAfterEachResult) {
  StandInMainWindow main;
  Calculator& calculator = main.calculator();
  calculator.show();
  calculator.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
  // "+" keeps "12." showing, so the heard name stays "12."; "3" then starts a new number, "3.".
  const std::pair<char, const char*> steps[] = {{'1', "1."}, {'2', "12."}, {'+', "12."}, {'3', "3."}};
  for (const auto& [key, heard] : steps) {
    Press(main, key);
    EXPECT_TRUE(calculator.Picture1->hasFocus()) << key;
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(calculator.Picture1);
    ASSERT_NE(strip, nullptr);
    // The strip's accessible name tracks the readout after every input, while its description
    // stays the fixed "Result".
    EXPECT_EQ(strip->text(QAccessible::Name), heard) << key;
    EXPECT_EQ(strip->text(QAccessible::Description), "Result");
    EXPECT_EQ(calculator.Readout->text(), heard) << key;
  }
}

TEST_F(CalculatorWindow, SecondMinusAfterASignAddsNoSignAndKeepsThePendingOperator) {
  const struct {
    const char* inputs;
    const char* readout;
    const char* pending;
  } rows[] = {{"C--", "-0.", " "}, {"C5+--", "-", "+"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.inputs);
    StandInMainWindow main;
    main.calculator().show();
    PressAll(main, row.inputs);
    EXPECT_EQ(main.calculator().Readout->text(), row.readout);
    EXPECT_EQ(main.calculator().State().InputKind.ToText(), "NEG");
    EXPECT_EQ(main.calculator().State().PendingOperator.ToText(), row.pending);
  }
}

// --- Keyboard -----------------------------------------------------------------

// Everything a user or the main window can observe of the calculator.
struct Snapshot {
  // saved is the engine's SavedReadout; first and second are Describe texts of the registers.
  QString readout, sizeBox, first, second, inputKind, pending, saved;
  bool visible;
  int pointEntered, operandCount;
  // The defaulted comparison checks every field, so any observable difference fails.
  bool operator==(const Snapshot&) const = default;
};

// GoogleTest calls this to print a Snapshot in failure messages.
void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "readout \"" << s.readout.toStdString() << "\", size box \"" << s.sizeBox.toStdString() << "\", "
      << (s.visible ? "shown" : "hidden") << ", first " << s.first.toStdString() << ", second "
      << s.second.toStdString() << ", " << s.inputKind.toStdString() << " pending \"" << s.pending.toStdString()
      << "\" count " << s.operandCount << " point " << s.pointEntered;
}

Snapshot Take(StandInMainWindow& main) {
  const Calculator& c = main.calculator();
  return {c.Readout->text(),
          main.txtFileLength->text(),
          Describe(FirstOperand),
          Describe(SecondOperand),
          c.State().InputKind.ToText().value_or("?"),
          c.State().PendingOperator.ToText().value_or("?"),
          c.State().SavedReadout.ToText().value_or("?"),
          c.isVisible(),
          c.State().PointEntered,
          c.State().OperandCount};
}

// With a character, the click carries that character as its text. With none, only the key code is
// sent, as for Backspace or Return, which carry no printable character. Both go to the
// calculator's native window, so they follow its focus.
void Type(Calculator& calculator, Qt::Key key, char ascii, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (ascii) {
    QTest::keyClick(calculator.windowHandle(), ascii, modifiers);
  } else {
    QTest::keyClick(calculator.windowHandle(), key, modifiers);
  }
}

struct KeyRow {
  const char* name;
  Qt::Key key;
  char ascii;  // 0: typed by its key code
  Qt::KeyboardModifiers modifiers;
  // The Press input that the key should match, or 0 for keys that map to nothing.
  char button;  // the input that the key stands for
};

// Return and keypad Enter both act as "=", and Backspace acts as the arrow button "<".
const KeyRow kMappedKeys[] = {
    {"Digit0", Qt::Key_0, '0', Qt::NoModifier, '0'},      {"Digit1", Qt::Key_1, '1', Qt::NoModifier, '1'},
    {"Digit2", Qt::Key_2, '2', Qt::NoModifier, '2'},      {"Digit3", Qt::Key_3, '3', Qt::NoModifier, '3'},
    {"Digit4", Qt::Key_4, '4', Qt::NoModifier, '4'},      {"Digit5", Qt::Key_5, '5', Qt::NoModifier, '5'},
    {"Digit6", Qt::Key_6, '6', Qt::NoModifier, '6'},      {"Digit7", Qt::Key_7, '7', Qt::NoModifier, '7'},
    {"Digit8", Qt::Key_8, '8', Qt::NoModifier, '8'},      {"Digit9", Qt::Key_9, '9', Qt::NoModifier, '9'},
    {"Point", Qt::Key_Period, '.', Qt::NoModifier, '.'},  {"Plus", Qt::Key_Plus, '+', Qt::NoModifier, '+'},
    {"Minus", Qt::Key_Minus, '-', Qt::NoModifier, '-'},   {"Times", Qt::Key_Asterisk, '*', Qt::NoModifier, '*'},
    {"Divide", Qt::Key_Slash, '/', Qt::NoModifier, '/'},  {"Equals", Qt::Key_Equal, '=', Qt::NoModifier, '='},
    {"BackspaceIsTheArrowButton", Qt::Key_Backspace, 0, Qt::NoModifier, '<'},
    {"EnterIsEquals", Qt::Key_Return, 0, Qt::NoModifier, '='},
    {"KeypadEnterIsEquals", Qt::Key_Enter, 0, Qt::KeypadModifier, '='},
};

class CalculatorMappedKey : public ::testing::TestWithParam<KeyRow> {
 protected:
  void SetUp() override {
    FirstOperand = Variant();
    SecondOperand = Variant();
  }
  ScopedLocale locale_{kEnglish};
};

// After "C7+5" every key of the map changes something; typing it and
// clicking its button must change the same things.
TEST_P(CalculatorMappedKey, ActsExactlyLikeItsButton) {
  const KeyRow& row = GetParam();
  StandInMainWindow typed;
  StandInMainWindow clicked;
  typed.calculator().show();
  clicked.calculator().show();
  // Two separate windows reach the same state, so the key and the click can each start from an
  // identical calculator.
  PressAll(typed, "C7+5");
  PressAll(clicked, "C7+5");
  const Snapshot before = Take(typed);
  // The registers are program-wide: the click starts from them as they were.
  const Variant first = FirstOperand;
  const Variant second = SecondOperand;

  Type(typed.calculator(), row.key, row.ascii, row.modifiers);
  const Snapshot afterKey = Take(typed);
  FirstOperand = first;
  SecondOperand = second;
  Press(clicked, row.button);

  // After "C7+5" every mapped key changes something, so the equality below cannot hold simply
  // because both sides did nothing.
  EXPECT_NE(afterKey, before);
  // The comparison covers the registers too: afterKey holds them as the key left them, and
  // Take(clicked) reads them after the click.
  EXPECT_EQ(afterKey, Take(clicked));
}

INSTANTIATE_TEST_SUITE_P(Keys, CalculatorMappedKey, ::testing::ValuesIn(kMappedKeys),
                         [](const ::testing::TestParamInfo<KeyRow>& info) { return info.param.name; });

// The comma is unmapped under English, and Shift on its own is sent with its modifier set.
const KeyRow kUnmappedKeys[] = {
    {"LetterA", Qt::Key_A, 'a', Qt::NoModifier, 0},
    {"Comma", Qt::Key_Comma, ',', Qt::NoModifier, 0},
    {"Space", Qt::Key_Space, ' ', Qt::NoModifier, 0},
    {"Percent", Qt::Key_Percent, '%', Qt::NoModifier, 0},
    {"Tab", Qt::Key_Tab, 0, Qt::NoModifier, 0},
    {"Delete", Qt::Key_Delete, 0, Qt::NoModifier, 0},
    {"F1", Qt::Key_F1, 0, Qt::NoModifier, 0},
    {"ShiftAlone", Qt::Key_Shift, 0, Qt::ShiftModifier, 0},
};

class CalculatorUnmappedKey : public CalculatorMappedKey {};

TEST_P(CalculatorUnmappedKey, ChangesNothing) {
  const KeyRow& row = GetParam();
  StandInMainWindow main;
  main.calculator().show();
  RecordedMessages boxes;
  // The sequence ends with a fraction under way, so any key that touched the readout, the point
  // flag or the registers would show up in the snapshot.
  PressAll(main, "C7+5.2");
  const Snapshot before = Take(main);

  Type(main.calculator(), row.key, row.ascii, row.modifiers);

  EXPECT_EQ(Take(main), before);
  // An ignored key must also raise no message box.
  EXPECT_TRUE(boxes.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, CalculatorUnmappedKey, ::testing::ValuesIn(kUnmappedKeys),
                         [](const ::testing::TestParamInfo<KeyRow>& info) { return info.param.name; });

TEST_F(CalculatorWindow, TypingSevenAndClickingNumberSevenGiveTheSameReadout) {
  StandInMainWindow main;
  main.calculator().show();
  // Typed without a "C" first, straight from the load state "0.".
  Type(main.calculator(), Qt::Key_7, '7');
  const QString typed = main.calculator().Readout->text();
  Press(main, 'C');
  Press(main, '7');
  EXPECT_EQ(typed, "7.");
  EXPECT_EQ(main.calculator().Readout->text(), typed);
}

TEST_F(CalculatorWindow, EscHidesWithoutWritingAndTheNextShowingKeepsTheState) {
  StandInMainWindow main;
  main.calculator().show();
  PressAll(main, "C5+3");
  const Snapshot before = Take(main);

  // Esc must not write the size box or touch the registers; it only hides the window.
  Type(main.calculator(), Qt::Key_Escape, 0);
  Snapshot hidden = Take(main);
  EXPECT_FALSE(hidden.visible);
  // Visibility is set back to true so that only the other fields are compared with the state
  // before Esc.
  hidden.visible = true;
  EXPECT_EQ(hidden, before);

  main.calculator().show();
  // Showing the window again brings back exactly the state it was hidden with.
  EXPECT_EQ(Take(main), before);
}

TEST_F(CalculatorWindow, UnderACommaSeparatorTheFullStopKeyTypesThePointAndTheCommaKeyNothing) {
  ScopedLocale german(kGerman);
  StandInMainWindow main;
  main.calculator().show();
  Press(main, 'C');
  Type(main.calculator(), Qt::Key_1, '1');
  Type(main.calculator(), Qt::Key_Comma, ',');
  // "1," is just the readout of the whole number 1 under a comma separator, which shows that the
  // comma key added nothing.
  EXPECT_EQ(main.calculator().Readout->text(), "1,");
  Type(main.calculator(), Qt::Key_Period, '.');
  // The full stop key entered the point, so this digit lands after the separator: "1,5".
  Type(main.calculator(), Qt::Key_5, '5');
  EXPECT_EQ(main.calculator().Readout->text(), "1,5");
}

// Records each key press that reaches a widget, with the readout at that moment.
class KeyWitness : public QObject {
 public:
  KeyWitness(QWidget* watched, const QLabel* readout) : readout_(readout) { watched->installEventFilter(this); }
  // One entry per key press the watched widget receives: its text, and the readout text at that
  // moment.
  std::vector<std::pair<QString, QString>> seen;  // typed text, readout then

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) seen.emplace_back(static_cast<QKeyEvent*>(event)->text(), readout_->text());
    // Returning false lets every event go on to the watched widget, so observing it changes
    // nothing.
    return false;
  }

 private:
  const QLabel* readout_;
};

TEST_F(CalculatorWindow, KeyMapSeesTheCharacterFirstAndTheFocusedControlStillGetsIt) {
  StandInMainWindow main;
  Calculator& calculator = main.calculator();
  calculator.show();
  calculator.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
  calculator.Picture1->setFocus();
  ASSERT_TRUE(calculator.Picture1->hasFocus());
  KeyWitness witness(calculator.Picture1, calculator.Readout);

  // "C" is a mouse click on a button that takes no focus, so the strip keeps the focus and the
  // witness records no key press for it.
  Press(main, 'C');
  Type(calculator, Qt::Key_7, '7');
  Type(calculator, Qt::Key_A, 'a');

  ASSERT_EQ(witness.seen.size(), 2u);
  // The readout already shows "7." when the strip receives the "7": the key map acted before the
  // focused control got the key.
  EXPECT_EQ(witness.seen[0], std::make_pair(QString("7"), QString("7.")));
  // The unmapped "a" still reaches the focused strip, and the readout stays unchanged.
  EXPECT_EQ(witness.seen[1], std::make_pair(QString("a"), QString("7.")));
}

}  // namespace
