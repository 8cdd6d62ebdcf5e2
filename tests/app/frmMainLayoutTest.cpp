/*
 * Checks that frmMain opens as a fixed, non-maximisable window and that each control has its pixel
 * rectangle, tooltip, caption, starting text and place in the Tab cycle. Each test builds its own
 * window. The two focus tests also show the window and wait until it is active, because focus and
 * Tab only move inside the active window. Placement rows pair a name with an accessor and the
 * expected values, so one loop checks every control and SCOPED_TRACE names the row that fails.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"

using namespace velto;

namespace {

// One expected control: a left of 120 twips, for example, becomes the 8 pixels in Frame1's row.
struct Placement {
  const char* control;
  // A captureless lambda converts to this plain function pointer, so each row can reach a
  // different member of frmMain.
  QWidget* (*get)(frmMain&);
  QRect pixels;  // twips / 15, rounded
  const char* toolTip;
};

TEST(frmMainLayout, WindowIsFixedWithItsCaptionAndClientArea) {
  frmMain window;
  EXPECT_EQ(window.windowTitle(), "Velto Splitter r1.0");
  EXPECT_EQ(window.size(), QSize(377, 120));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.font().family(), "Tahoma");
  // The size is compared in pixels; a font given only in points would report -1 here.
  EXPECT_EQ(window.font().pixelSize(), 11);
}

TEST(frmMainLayout, EveryControlSitsAtItsTwipsPosition) {
  frmMain w;
  const std::vector<Placement> table = {
      {"Frame1", [](frmMain& f) -> QWidget* { return f.Frame1; }, {8, 8, 361, 105}, ""},
      {"Label1(0)", [](frmMain& f) -> QWidget* { return f.Label1[0]; }, {8, 18, 50, 13}, ""},
      {"txtFileName", [](frmMain& f) -> QWidget* { return f.txtFileName; }, {64, 16, 265, 19},
       "Filename For Splitting And Joining"},
      {"Command1", [](frmMain& f) -> QWidget* { return f.Command1; }, {328, 16, 25, 19},
       "Browse For File To Locate"},
      {"Label1(1)", [](frmMain& f) -> QWidget* { return f.Label1[1]; }, {8, 42, 49, 17}, ""},
      {"txtFileLength", [](frmMain& f) -> QWidget* { return f.txtFileLength; }, {64, 40, 81, 19},
       "The Amount Bytes For Each Splitted File"},
      {"Command4", [](frmMain& f) -> QWidget* { return f.Command4; }, {144, 40, 25, 19},
       "Let You To Use A Built-In Calcuator, For User Easy Interface"},
      {"Label2", [](frmMain& f) -> QWidget* { return f.Label2; }, {176, 42, 27, 13}, ""},
      {"cmdSplit", [](frmMain& f) -> QWidget* { return f.cmdSplit; }, {8, 72, 81, 25},
       "Split The Specifed File. Please Read The ReadMe File Before Using This Option"},
      {"cmdUnsplit", [](frmMain& f) -> QWidget* { return f.cmdUnsplit; }, {96, 72, 81, 25},
       "Joins The Specifed File. Please Read The ReadMe File Before Using This Option"},
      {"ButtonEx1", [](frmMain& f) -> QWidget* { return f.ButtonEx1; }, {184, 72, 81, 25},
       "About The Programmers And Technical Informations"},
      {"Command5", [](frmMain& f) -> QWidget* { return f.Command5; }, {272, 72, 81, 25},
       "Close This Program"},
  };
  for (const Placement& row : table) {
    SCOPED_TRACE(row.control);
    QWidget* control = row.get(w);
    EXPECT_EQ(control->geometry(), row.pixels);
    // A row with an empty tooltip requires the control to have no tooltip at all.
    EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.toolTip));
  }
  // Captions are checked apart from the loop because a QGroupBox gives title() and a QLabel gives
  // text(), and neither is on QWidget.
  EXPECT_EQ(w.Frame1->title(), "Split Module");
  EXPECT_EQ(w.Label1[0]->text(), "File Name:");
  EXPECT_EQ(w.Label1[1]->text(), "Split Size:");
  EXPECT_EQ(w.Label2->text(), "bytes");
}

TEST(frmMainLayout, StartsWithDefaultSizeAndFocusInTheSizeBox) {
  frmMain w;
  w.show();
  w.activateWindow();
  // ASSERT stops the test, so the focus check is never made against a window that never became
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.txtFileLength->text(), "1457644");
  EXPECT_EQ(w.txtFileName->text(), "");
  // Focus starts in the size box, not in the file name box that comes first on screen.
  EXPECT_TRUE(w.txtFileLength->hasFocus());
}

TEST(frmMainLayout, TabWalksTheEightControlsInOrder) {
  frmMain w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Nine entries for eight controls: the size box is listed again at the end to show that Tab
  // wraps round to where it began.
  const std::vector<QWidget*> expected = {w.txtFileLength, w.txtFileName, w.Command4, w.cmdSplit,
                                          w.cmdUnsplit,    w.Command5,    w.ButtonEx1, w.Command1,
                                          w.txtFileLength};
  // Focus is set explicitly so the walk starts in the same place whatever the window chose on
  // showing.
  w.txtFileLength->setFocus();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after " << i << " tabs";
    // Each Tab goes to whichever widget holds focus now, so every click moves on from where the
    // one before left it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The labels take no focus, which is why none of them appears in the cycle.
  EXPECT_EQ(w.Label1[0]->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.Label2->focusPolicy(), Qt::NoFocus);
}

}  // namespace
