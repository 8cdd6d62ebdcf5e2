#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <set>

#include "app/AppIcons.h"
#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "calculator/Calculator.h"
#include "calculator/CalculatorLink.h"
#include "platform/toolkit/CursorPosition.h"
#include "platform/toolkit/StoredForm.h"

using namespace velto;

namespace {

using KeySet = std::set<QString>;

// The keys a saved button stores, lower-cased for comparison (keys match
// whatever their case).
KeySet SavedKeys(ButtonEx& button, const QString& name) {
  StoredInstance saved = SaveInstance(button, name);
  KeySet keys;
  for (const QString& key : saved.Properties.Keys()) keys.insert(key.toLower());
  return keys;
}

TEST(StoredButtons, SavingTheMainWindowGivesBackExactlyItsEntries) {
  frmMain window;
  // Every button of the main window takes dropped files (oledropmode 1).
  const KeySet captioned = {"allowdefault", "allowfocus", "caption", "font", "highlightcolor", "oledropmode"};
  const std::map<QString, std::pair<ButtonEx*, KeySet>> expected = {
      {"Command1", {window.Command1, captioned}},
      {"cmdSplit", {window.cmdSplit, captioned}},
      {"cmdUnsplit", {window.cmdUnsplit, captioned}},
      {"ButtonEx1", {window.ButtonEx1, captioned}},
      {"Command5", {window.Command5, captioned}},
      {"Command4",
       {window.Command4,
        {"allowdefault", "allowfocus", "borderstyle", "caption", "font", "oledropmode", "picture",
         "pictureoffsetx", "pictureoffsety"}}},
  };
  for (const auto& [name, entry] : expected) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(SavedKeys(*entry.first, name), entry.second);
  }
  const StoredInstance split = SaveInstance(*window.cmdSplit, "cmdSplit");
  EXPECT_EQ(split.ExtentX, 2143);  // 1215 x 375 twips in HIMETRIC
  EXPECT_EQ(split.ExtentY, 661);
  EXPECT_EQ(window.cmdSplit->HighlightColor(), static_cast<OLE_COLOR>(0x8000000D));
  EXPECT_EQ(window.Command4->PictureOffsetX(), -2);
  EXPECT_EQ(window.Command4->PictureOffsetY(), -4);
  EXPECT_EQ(window.Command4->BorderStyle(), 3);
  EXPECT_EQ(window.cmdSplit->OLEDropMode(), 1);
  const QImage stored = window.Command4->Picture()->Image().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = CalculatorButtonPicture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(stored.size(), drawn.size());
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      ASSERT_EQ(stored.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
}

TEST(StoredButtons, SavingTheCalculatorGivesBackCaptionFontAndOnlyTheColoursThatDiffer) {
  frmMain window;
  Calculator& calculator = *window.calculatorLink->Window();
  const KeySet plain = {"allowdefault", "allowfocus", "caption", "font"};
  KeySet coloured = plain;
  coloured.insert("forecolor");
  for (std::size_t i = 0; i < calculator.Number.size(); ++i) {
    EXPECT_EQ(SavedKeys(*calculator.Number[i], "Number"), plain) << i;
  }
  for (std::size_t i = 0; i < calculator.Operator.size(); ++i) {
    EXPECT_EQ(SavedKeys(*calculator.Operator[i], "Operator"), coloured) << i;
  }
  EXPECT_EQ(SavedKeys(*calculator.Decimal, "Decimal"), plain);
  EXPECT_EQ(SavedKeys(*calculator.Cancel, "Cancel"), coloured);
  EXPECT_EQ(SavedKeys(*calculator.ButtonEx1, "ButtonEx1"), coloured);
}

// The colours a button's caption area shows, to tell which text colour it
// is drawn in.
bool Shows(ButtonEx& button, QRgb colour) {
  const QImage& image = button.Image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  }
  return false;
}

const QRgb kNavy = qRgb(0, 0, 0x80);     // the classic highlight colour
const QRgb kBlack = qRgb(0, 0, 0);       // button text
const QRgb kPurple = qRgb(128, 0, 128);  // the operators' own colour

class WindowLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetCursorPositionSource([this] { return pointer_; });
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  void TearDown() override { SetCursorPositionSource(previous_); }

  // Moves the pointer over a control's centre (or away) as a person would.
  void Hover(QWidget* control) {
    const QPoint centre = control->rect().center();
    // From elsewhere first, so the toolkit sees a real move onto the control.
    QTest::mouseMove(control->window(), QPoint(1, 1));
    // The first move over a button starts its hover tracking; the next one
    // draws it hot.
    pointer_ = control->mapToGlobal(centre);
    QTest::mouseMove(control, centre);
    QTest::mouseMove(control, centre + QPoint(1, 0));
    QTest::qWait(20);
  }
  // Moves the pointer away; the hover timer notices on one of its next
  // ticks, so the look is polled for, not waited for a fixed time.
  template <typename Look>
  bool LeaveUntil(QWidget* control, Look look) {
    pointer_ = control->mapToGlobal(QPoint(-50, -50));
    for (int waited = 0; waited < 3000; waited += 10) {
      if (look()) return true;
      QTest::qWait(10);
    }
    return look();
  }

  frmMain window_;
  QPoint pointer_{-100, -100};
  CursorPositionSource previous_;
};

TEST_F(WindowLooks, HoveringOverSplitTurnsItsCaptionToTheHighlightColour) {
  ButtonEx& split = *window_.cmdSplit;
  EXPECT_TRUE(Shows(split, kBlack));
  EXPECT_FALSE(Shows(split, kNavy));
  Hover(&split);
  EXPECT_TRUE(Shows(split, kNavy));
  EXPECT_TRUE(LeaveUntil(&split, [&] { return !Shows(split, kNavy); }));
}

TEST_F(WindowLooks, PressingTheCalculatorButtonMovesItsPictureOnePixelRightAndDown) {
  ButtonEx& command4 = *window_.Command4;
  const QImage normal = command4.Image().copy();
  const QImage picture = CalculatorButtonPicture();
  // The picture's green display row, found in the face before and after.
  const auto findGreen = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00) return QPoint(x, y);
    return QPoint(-1, -1);
  };
  const QPoint before = findGreen(normal);
  ASSERT_NE(before, QPoint(-1, -1)) << "no picture drawn";
  pointer_ = command4.mapToGlobal(command4.rect().center());
  QTest::mousePress(&command4, Qt::LeftButton, {}, command4.rect().center());
  EXPECT_EQ(findGreen(command4.Image()), before + QPoint(1, 1));
  // The thin sunken edge: dark top-left, light bottom-right.
  EXPECT_EQ(command4.Image().pixel(0, 0) & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(command4.Image().pixel(command4.width() - 1, command4.height() - 1) & 0xFFFFFF, 0xFFFFFFu);
  // The pressed picture reaches the bottom row; none of it may cover the
  // edge's light line there.
  const int bottom = command4.height() - 1;
  for (int x = 1; x < command4.width(); ++x) {
    EXPECT_EQ(command4.Image().pixel(x, bottom) & 0xFFFFFF, 0xFFFFFFu) << "x " << x;
  }
  QTest::mouseRelease(&command4, Qt::LeftButton, {}, command4.rect().center());
}

TEST_F(WindowLooks, HoveringOverPlusTurnsItsPurpleCaptionToButtonText) {
  Calculator& calculator = *window_.calculatorLink->Window();
  QTest::mouseClick(window_.Command4, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
  ButtonEx& plus = *calculator.Operator[0];
  EXPECT_TRUE(Shows(plus, kPurple));
  Hover(&plus);
  EXPECT_FALSE(Shows(plus, kPurple));
  EXPECT_TRUE(Shows(plus, kBlack));
  EXPECT_TRUE(LeaveUntil(&plus, [&] { return Shows(plus, kPurple); }));
}

}  // namespace
