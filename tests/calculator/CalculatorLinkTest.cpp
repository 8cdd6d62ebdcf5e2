/*
 * Drives the real main window together with the calculator it loads, from loading through showing,
 * seeding, clearing and handing a result back. Unlike the StandInMainWindow used elsewhere, its
 * size box does its own checking, so what lands there can differ from the readout; for example
 * "9." arrives as "9". The registers FirstOperand and SecondOperand are program-wide, so every
 * fixture test resets them to empty before it starts. The fixture fixes the English locale, and
 * the hand-off rows run again under German.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/frmMain.h"
#include "common/IntegerRules.h"
#include "tests/calculator/CalculatorHarness.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

// The main window with the calculator it loads.
struct LinkedMainWindow {
  // The link pointer comes out of the window, so window must be declared and built first; the
  // struct does not own the link.
  LinkedMainWindow() : window(std::make_unique<frmMain>()), link(window->calculatorLink) {}
  Calculator& calculator() const { return *link->Window(); }

  std::unique_ptr<frmMain> window;
  CalculatorLink* link = nullptr;
};

class CalculatorLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registers outlive each test, so they go back to empty here; without this, one test's
    // numbers would leak into the next.
    FirstOperand = Variant();
    SecondOperand = Variant();
  }

  // Shows the main window, active, with the focus in the size box.
  void ShowMainWindow() {
    // Focus goes to the size box only after the window is active, so tests start with the focus
    // away from Command4.
    main_.window->show();
    main_.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.window.get()));
    main_.window->txtFileLength->setFocus();
  }

  // Declared before main_ so the locale is already in force when frmMain and its calculator are
  // built.
  ScopedLocale locale_{kEnglish};
  LinkedMainWindow main_;
};

// The calculator's corner in pixels for the main window's corner at (left,
// top): 2325 and 1328 twips further, to the nearest pixel.
QPoint ExpectedPlacement(QPoint mainCorner) {
  // Pixels become twips at 15 per pixel, the offset is added, and the sum is rounded back to
  // pixels. For (100, 50): x = (1500 + 2325) / 15 = 255 and y = (750 + 1328) / 15 = 138.53, which
  // rounds to 139.
  return QPoint(velto::nearest((mainCorner.x() * 15 + 2325) / 15.0), velto::nearest((mainCorner.y() * 15 + 1328) / 15.0));
}

TEST_F(CalculatorLinkTest, LoadsTheCalculatorHiddenOwnedAndPlacedUnderTheButton) {
  Calculator& calculator = main_.calculator();
  EXPECT_FALSE(calculator.isVisible());
  EXPECT_EQ(calculator.parentWidget(), main_.window.get());
  EXPECT_TRUE(calculator.isWindow());
  // The placement is taken from the main window's outer frame corner, not its client area.
  EXPECT_EQ(calculator.pos(), ExpectedPlacement(main_.window->frameGeometry().topLeft()));
  EXPECT_EQ(calculator.Readout->text(), "0.");
}

class CalculatorPlacement : public CalculatorLinkTest, public ::testing::WithParamInterface<QPoint> {};

TEST_P(CalculatorPlacement, ClickShowsTheCalculatorJustUnderTheButtonSeededFromTheSizeBox) {
  const QPoint corner = GetParam();
  main_.window->show();
  main_.window->move(corner);
  // If the window system did not honour the move, the expected placement would be meaningless, so
  // the test stops here.
  ASSERT_EQ(main_.window->frameGeometry().topLeft(), corner);

  // A real mouse click gives Command4 the focus and then fires clicked, which reaches
  // Command4_Click.
  QTest::mouseClick(main_.window->Command4, Qt::LeftButton);

  Calculator& calculator = main_.calculator();
  EXPECT_TRUE(calculator.isVisible());
  EXPECT_EQ(calculator.frameGeometry().topLeft(), ExpectedPlacement(corner));
  // The readout takes the size box text verbatim, with no separator appended, and the register
  // holds it as text.
  EXPECT_EQ(calculator.Readout->text(), "1457644");
  EXPECT_EQ(Describe(FirstOperand), "text 1457644");
}

// For (333, 217) the corner works out to 7320 / 15 = 488 and 4583 / 15 = 305.53, which rounds to
// 306; the test name becomes "At333x217".
INSTANTIATE_TEST_SUITE_P(Corners, CalculatorPlacement,
                         ::testing::Values(QPoint(0, 0), QPoint(100, 50), QPoint(333, 217)),
                         [](const ::testing::TestParamInfo<QPoint>& info) {
                           return "At" + std::to_string(info.param.x()) + "x" + std::to_string(info.param.y());
                         });

TEST_F(CalculatorLinkTest, ReadoutGetsTheSizeBoxTextUnchangedAndTheRegisterACopy) {
  main_.window->txtFileLength->setText("250");
  Press(*main_.link, 'S');
  EXPECT_EQ(main_.calculator().Readout->text(), "250");
  // Changing the box after the seed must leave the register alone, because it keeps its own copy.
  main_.window->txtFileLength->setText("300");
  EXPECT_EQ(Describe(FirstOperand), "text 250");
}

TEST_F(CalculatorLinkTest, FocusOnTheCalculatorButtonHidesTheCalculatorAndClearsTheRegisters) {
  ShowMainWindow();
  // 'S' calls Command4_Click directly, so the calculator shows without the focus moving onto the
  // button.
  Press(*main_.link, 'S');
  main_.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.window.get()));
  ASSERT_TRUE(main_.calculator().isVisible());
  FirstOperand = Variant::FromText("5.");
  SecondOperand = Variant::FromText("3.");

  // A tab focus reason counts as a real focus change onto the button, unlike the activation reason
  // used in the next test but one.
  main_.window->Command4->setFocus(Qt::TabFocusReason);

  EXPECT_FALSE(main_.calculator().isVisible());
  // Clearing leaves the number zero in each register, not an empty value.
  EXPECT_EQ(Describe(FirstOperand), "number 0");
  EXPECT_EQ(Describe(SecondOperand), "number 0");
}

TEST_F(CalculatorLinkTest, ClickWhileTheFocusIsElsewhereFirstClearsThenShowsSeeded) {
  ShowMainWindow();
  FirstOperand = Variant::FromText("5.");
  SecondOperand = Variant::FromText("3.");

  QTest::mouseClick(main_.window->Command4, Qt::LeftButton);

  EXPECT_TRUE(main_.window->Command4->hasFocus());
  EXPECT_TRUE(main_.calculator().isVisible());
  // The focus-in cleared both registers and the later click seeded only the first one, so the
  // second stays zero.
  EXPECT_EQ(Describe(FirstOperand), "text 1457644");  // the click came after the focus
  EXPECT_EQ(Describe(SecondOperand), "number 0");
}

TEST_F(CalculatorLinkTest, MainWindowBecomingActiveAgainLeavesTheCalculatorShowing) {
  ShowMainWindow();
  QTest::mouseClick(main_.window->Command4, Qt::LeftButton);
  ASSERT_TRUE(main_.calculator().isVisible());

  // What an X server without a window manager sends right after the
  // calculator shows: the main window active again, focus back on the button.
  QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  // The event goes synchronously to the button alone, as an activation focus-in, which must not
  // hide the calculator.
  QApplication::sendEvent(main_.window->Command4, &reactivated);

  EXPECT_TRUE(main_.calculator().isVisible());
}

TEST_F(CalculatorLinkTest, CalculatorStaysAboveTheMainWindowAndGoesWithIt) {
  ShowMainWindow();
  Press(*main_.link, 'S');
  QPointer<Calculator> calculator = &main_.calculator();
  // The calculator has a window handle only once it has been shown.
  ASSERT_NE(calculator->windowHandle(), nullptr);
  EXPECT_EQ(calculator->windowHandle()->transientParent(), main_.window->windowHandle());

  // Destroying the main window takes the calculator with it as its child, which nulls the
  // QPointer.
  main_.window.reset();

  EXPECT_TRUE(calculator.isNull());
}

struct HandOffRow {
  const char* name;
  const char* inputs;
  const char* sizeBox;  // after the size box's own checking
  std::vector<const char*> messages;
};

// Each row begins with "C" to drop the seeded text. The sizeBox column is what the real size box
// leaves: a fraction is cut rather than rounded (2.5 gives 2), a trailing separator goes away, and
// sixteen digits come out in exponent form.
const HandOffRow kHandOffs[] = {
    {"SumArrivesAsItIs", "C5+3=", "8", {}},
    {"ReadoutWithTrailingSeparatorArrivesWhole", "C1457644=", "1457644", {}},
    {"FractionIsCutToAWholeNumber", "C2.5=", "2", {}},
    {"DividendKeptAfterDivisionByZeroArrivesWhole", "C9/0=", "9", {"Can't divide by zero"}},
    {"NegativeResultArrives", "C2-5=", "-3", {}},
    {"FractionalProductArrivesWhole", "C2.5*4=", "10", {}},
    {"SixteenDigitsArriveInExponentForm", "C1234567890123456=", "1.23456789012346E+15", {}},
};

class CalculatorHandOff : public CalculatorLinkTest,
                          public ::testing::WithParamInterface<std::tuple<LocaleCase, HandOffRow>> {};

TEST_P(CalculatorHandOff, EqualsWritesTheReadoutThroughTheSizeBoxsCheckingAndHides) {
  ScopedLocale locale(std::get<0>(GetParam()));
  const HandOffRow& row = std::get<1>(GetParam());
  Press(*main_.link, 'S');
  RecordedMessages boxes;

  PressAll(*main_.link, row.inputs);

  // Expected texts are written with "." and passed through Local for the locale in force.
  EXPECT_EQ(main_.window->txtFileLength->text(), Local(row.sizeBox));
  EXPECT_FALSE(main_.calculator().isVisible());
  EXPECT_EQ(Describe(FirstOperand), "number 0");
  EXPECT_EQ(Describe(SecondOperand), "number 0");
  std::vector<QString> prompts;
  for (const RecordedMessage& box : boxes.messages) prompts.push_back(box.prompt);
  std::vector<QString> expected;
  for (const char* message : row.messages) expected.push_back(Local(message));
  EXPECT_EQ(prompts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalculatorHandOff, ::testing::Combine(::testing::Values(kEnglish, kGerman), ::testing::ValuesIn(kHandOffs)),
    [](const ::testing::TestParamInfo<CalculatorHandOff::ParamType>& info) {
      // Names join the row name and the locale name, for example "SumArrivesAsItIs_" followed by
      // the locale's name.
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

}  // namespace
