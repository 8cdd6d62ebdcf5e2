#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

// The main window driven by the keyboard alone: Tab walks to Split, and
// Space or Enter presses it as a click would.

namespace {

struct PressRow {
  const char* name;
  Qt::Key key;
  QStringList events;  // the button's events, in the order raised
};

void PrintTo(const PressRow& row, std::ostream* os) { *os << row.name; }

class frmMainKeyboard : public ::testing::TestWithParam<PressRow> {};

TEST_P(frmMainKeyboard, TabToSplitThenTheKeySplitsAndShowsTheBox) {
  const PressRow& row = GetParam();
  QTemporaryDir dir;
  {
    QFile file(dir.filePath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(25, 'x'));
  }
  frmMain window;
  RecordedMessages boxes;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.txtFileName->setText(dir.filePath("notes.txt"));
  window.txtFileLength->setText("10");
  ASSERT_TRUE(window.txtFileLength->hasFocus());

  ButtonEx* split = window.cmdSplit;
  const QImage unfocused = split->Image().copy();
  // The size box, the name box, the calculator button, then Split.
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), split);
  EXPECT_NE(split->Image(), unfocused) << "no focus cue on Split";

  QStringList events;
  QObject::connect(split, &ButtonEx::KeyDown, split, [&](std::int16_t& code, std::int16_t&) {
    events << QStringLiteral("KeyDown %1").arg(code);
  });
  QObject::connect(split, &ButtonEx::KeyPress, split,
                   [&](std::int16_t& ascii) { events << QStringLiteral("KeyPress %1").arg(ascii); });
  QObject::connect(split, &ButtonEx::KeyUp, split, [&](std::int16_t& code, std::int16_t&) {
    events << QStringLiteral("KeyUp %1").arg(code);
  });
  QObject::connect(split, &ButtonEx::Click, split, [&] { events << QStringLiteral("Click"); });

  QTest::keyClick(split, row.key);
  EXPECT_EQ(events, row.events);
  QTRY_COMPARE_WITH_TIMEOUT(boxes.messages.size(), std::size_t{1}, 5000);
  EXPECT_EQ(boxes.messages[0].prompt, "The File have been successfully splitted.");
  EXPECT_TRUE(QFile::exists(dir.filePath("notes Splitted Files/notes.txt Disk 3")));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, frmMainKeyboard,
    ::testing::Values(PressRow{"Space", Qt::Key_Space, {"KeyDown 32", "KeyPress 32", "KeyUp 32", "Click"}},
                      // The click starts the split, which disables Split until the
                      // job ends: the key comes up on a disabled button.
                      PressRow{"Enter", Qt::Key_Return, {"KeyDown 13", "KeyPress 13", "Click"}}),
    [](const ::testing::TestParamInfo<PressRow>& info) { return std::string(info.param.name); });

TEST(frmMainKeyboardSpace, SplitLooksPressedWhileSpaceIsDown) {
  frmMain window;
  RecordedMessages boxes;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ButtonEx* split = window.cmdSplit;
  split->setFocus(Qt::TabFocusReason);
  QTest::keyPress(split, Qt::Key_Space);
  // The sunken edge: dark at the top-left corner.
  EXPECT_EQ(split->Image().pixel(0, 0) & 0xFFFFFF, 0x808080u);
  EXPECT_TRUE(boxes.messages.empty()) << "Space clicks on release, not on press";
  QTest::keyRelease(split, Qt::Key_Space);
  // The split runs on the worker; its box follows once the job has ended.
  QTRY_COMPARE_WITH_TIMEOUT(boxes.messages.size(), std::size_t{1}, 5000);
}

}  // namespace
