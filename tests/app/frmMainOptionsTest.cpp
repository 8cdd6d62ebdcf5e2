// The split's options below the main frame: folded away the window is as it
// always was; unfolded, every option is reached by Tab after the window's own
// controls, named for screen readers, and feeds the split, the size box and
// the check.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/JobWorker.h"
#include "app/SplitOptionsFrame.h"
#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "engine/split/SizePresets.h"
#include "engine/split/SplitFile.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

void WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  // An ASSERT here only returns from this helper, not from the test; QFile's destructor closes the
  // file so the data is on disk before the window reads it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

QByteArray Bytes(int count) {
  QByteArray data(count, '\0');
  // Gives every byte a position-dependent value, for example 3, 10 and 17 for the first three, so
  // a rebuilt piece only compares equal if its bytes are the right ones in the right places.
  for (int i = 0; i < count; ++i) data[i] = static_cast<char>(i * 7 + 3);
  return data;
}

// Jobs run on the worker behind jobs; qWait keeps processing events every 5 ms so the job's result
// and its message box reach the window, and the loop gives up after 20 s.
void WaitForTheJob(frmMain& window) {
  QDeadlineTimer deadline(20000);
  while (window.jobs->Busy() && !deadline.hasExpired()) QTest::qWait(5);
  ASSERT_FALSE(window.jobs->Busy());
}

class frmMainOptions : public ::testing::Test {
 protected:
  // Alt shortcuts and focus only work in the active window, so every test starts from a shown,
  // activated one.
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void Unfold() {
    // Alt+O reaches cmdOptions through the & in its caption; the short wait lets the new layout
    // take effect before the frame is checked.
    QTest::keyClick(&window_, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(50);
    ASSERT_TRUE(window_.Frame2->isVisible());
  }
  frmMain window_;
};

TEST_F(frmMainOptions, FoldedTheWindowKeepsItsSizeAndTheButtonSitsRightOfBytes) {
  EXPECT_EQ(window_.size(), QSize(377, 120));
  EXPECT_FALSE(window_.Frame2->isVisible());
  EXPECT_EQ(window_.cmdOptions->parentWidget(), window_.Frame1);
  EXPECT_EQ(window_.cmdOptions->geometry(), QRect(272, 40, 81, 19));
  // Label2 ends at 176 + 27 - 1 = 202, so the button at 272 lies clear to its right.
  EXPECT_GT(window_.cmdOptions->x(), window_.Label2->geometry().right());
  EXPECT_EQ(window_.cmdOptions->Caption(), "&Options >>");
  EXPECT_EQ(window_.cmdOptions->accessibleName(), "Show options");
  // Not a tab stop while folded: Tab goes round the window's own controls.
  EXPECT_EQ(window_.cmdOptions->focusPolicy(), Qt::ClickFocus);
}

TEST_F(frmMainOptions, AltOUnfoldsBelowTheFrameAndFocusesTheFirstOption) {
  Unfold();
  // Frame2 ends at 120 + 115 = 235, which leaves the same 7-pixel margin below it that Frame1
  // leaves at 113 in the folded window.
  EXPECT_EQ(window_.size(), QSize(377, 242));
  EXPECT_EQ(window_.Frame2->geometry(), QRect(8, 120, 361, 115));
  EXPECT_EQ(window_.cmdOptions->Caption(), "<< &Options");
  EXPECT_EQ(window_.cmdOptions->accessibleName(), "Hide options");
  // Focus moves into the new options so a keyboard user lands on the first of them.
  EXPECT_EQ(QApplication::focusWidget(), window_.Frame2->txtRecovery);
  // Clicked again, it folds back to the window as it was.
  QTest::mouseClick(window_.cmdOptions, Qt::LeftButton);
  QTest::qWait(50);
  EXPECT_FALSE(window_.Frame2->isVisible());
  EXPECT_EQ(window_.size(), QSize(377, 120));
}

TEST_F(frmMainOptions, TabReachesEveryOptionAfterTheWindowsOwnControls) {
  Unfold();
  SplitOptionsFrame& f = *window_.Frame2;
  // The options come between Command1 and the wrap back to txtFileLength, which is exactly where
  // the folded cycle used to close.
  const std::vector<QWidget*> expected = {
      window_.Command1,  window_.cmdOptions, f.txtRecovery, f.txtOutputFolder, f.cmdOutputFolder,
      f.cboSizes,        f.txtParts,         f.cmdParts,    f.cmdCheck,        window_.txtFileLength};
  window_.Command1->setFocus();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after " << i << " tabs";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST_F(frmMainOptions, EveryNewControlHasANameForScreenReaders) {
  SplitOptionsFrame& f = *window_.Frame2;
  // No Unfold here: the names are set whether or not the frame is shown.
  for (QWidget* control : f.TabOrder()) {
    SCOPED_TRACE(control->metaObject()->className());
    EXPECT_FALSE(control->accessibleName().isEmpty());
  }
  EXPECT_EQ(f.txtRecovery->accessibleName(), "Recovery disks");
  EXPECT_EQ(f.txtOutputFolder->accessibleName(), "Pieces go to");
  EXPECT_EQ(f.cboSizes->accessibleName(), "Sizes that fit");
  EXPECT_EQ(f.txtParts->accessibleName(), "Equal parts");
  // With a range of 0 to 255 and a starting value of 0, a split makes no recovery data unless the
  // user asks for it.
  EXPECT_EQ(f.txtRecovery->minimum(), 0);
  EXPECT_EQ(f.txtRecovery->maximum(), 255);
  EXPECT_EQ(f.txtRecovery->value(), 0);
}

// Each preset, chosen by the keyboard, writes its number into the size box.
TEST_F(frmMainOptions, EveryPresetWritesItsSizeThroughTheBoxesOwnHandling) {
  Unfold();
  QComboBox* sizes = window_.Frame2->cboSizes;
  sizes->setFocus();
  const std::vector<std::int64_t> expected = {1457664, 100000000, 681574400, 734003200,
                                              4700000000, 4294967295, 18000000};
  // Guards the index below, and makes adding a preset without extending this list fail.
  ASSERT_EQ(SizePresets().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Each Down selects the next preset, and the choice has to pass through the size box's own
    // text handling.
    QTest::keyClick(sizes, Qt::Key_Down);
    // The preset's word is printed on failure to show which row went wrong.
    EXPECT_EQ(window_.txtFileLength->text(), QString::number(expected[i])) << SizePresets()[i].word;
  }
}

TEST_F(frmMainOptions, EqualPartsWorksTheSizeOutFromTheNamedFile) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("a.bin"), Bytes(10));
  window_.txtFileName->setText(dir.filePath("a.bin"));
  // Boxes the window raises while this lives are read back from boxes.messages.
  RecordedMessages boxes;
  window_.Frame2->txtParts->setValue(3);
  QTest::mouseClick(window_.Frame2->cmdParts, Qt::LeftButton);
  // 10 bytes in 3 parts needs pieces of 4 (ceil 10/3), which cut as 4, 4 and 2.
  EXPECT_EQ(window_.txtFileLength->text(), "4");
  EXPECT_TRUE(boxes.messages.empty());

  window_.Frame2->txtParts->setValue(6);
  QTest::mouseClick(window_.Frame2->cmdParts, Qt::LeftButton);
  ASSERT_EQ(boxes.messages.size(), 1u);
  // Pieces of ceil(10/6) = 2 bytes give only 5 pieces, so 6 cannot be reached; the size box keeps
  // its earlier 4.
  EXPECT_EQ(boxes.messages[0].prompt, "a.bin (10 bytes) cannot be cut into 6 pieces of one size.");
  EXPECT_EQ(window_.txtFileLength->text(), "4");

  boxes.messages.clear();
  window_.txtFileName->setText(dir.filePath("gone.bin"));
  QTest::mouseClick(window_.Frame2->cmdParts, Qt::LeftButton);
  ASSERT_EQ(boxes.messages.size(), 1u);
  // Only the end is compared, because the front of the prompt holds the temporary directory's
  // path.
  EXPECT_TRUE(boxes.messages[0].prompt.endsWith("gone.bin: No such file or directory."));
}

TEST_F(frmMainOptions, SizesBeyondThirtyTwoBitsReachTheSplit) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("a.bin"), Bytes(10));
  window_.txtFileName->setText(dir.filePath("a.bin"));
  // 4294967295 does not fit a signed 32-bit int; the split's abort over a 10-byte file shows the
  // full value was compared.
  window_.txtFileLength->setText("4294967295");
  RecordedMessages boxes;
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt, "The file you specfied is less than the size you specifed, aborting.");
}

TEST_F(frmMainOptions, RecoveryDisksAndAnotherFolderGoToTheSplitThenCheckAndRepair) {
  QTemporaryDir dir;
  // 2500 bytes at 1000 per disk make 3 disks (1000, 1000, 500), plus one recovery set.
  const QByteArray data = Bytes(2500);
  WriteFile(dir.filePath("in.bin"), data);
  QDir(dir.path()).mkdir("out");
  window_.txtFileName->setText(dir.filePath("in.bin"));
  window_.txtFileLength->setText("1000");
  window_.Frame2->txtRecovery->setValue(1);
  window_.Frame2->txtOutputFolder->setText(dir.filePath("out"));
  RecordedMessages boxes;
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt, "The File have been successfully splitted.");
  // The pieces folder is made under the chosen output folder, not beside the input.
  EXPECT_FALSE(QDir(dir.filePath("in Splitted Files")).exists());
  const QString placeholder = dir.filePath("out/in Splitted Files/in.bin");
  // Disks are named after the input file followed by " Disk N", and the recovery data sits beside
  // them as .par2.
  ASSERT_TRUE(QFile::exists(placeholder + " Disk 3"));
  EXPECT_TRUE(QFile::exists(placeholder + ".par2"));

  // The check of the whole set, named by its folder.
  boxes.messages.clear();
  // A folder name is enough for the check to find the whole set.
  window_.txtFileName->setText(dir.filePath("out/in Splitted Files"));
  QTest::mouseClick(window_.Frame2->cmdCheck, Qt::LeftButton);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt, "All 3 disks are OK.");
  EXPECT_EQ(boxes.messages[0].style, vbInformation);

  // A lost disk: named, and the recovery data can rebuild it.
  ASSERT_TRUE(QFile::remove(placeholder + " Disk 2"));
  boxes.messages.clear();
  QTest::mouseClick(window_.Frame2->cmdCheck, Qt::LeftButton);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt,
            "1 of 3 disks is not OK. Disk 2: MISSING. The recovery data can rebuild 1 disk: enough for the 1 disk "
            "not OK.");
  EXPECT_EQ(boxes.messages[0].style, vbExclamation);
}

TEST_F(frmMainOptions, TheCheckOffersTheRepairWhichRebuildsTheLostDisk) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("in.bin"), Bytes(2500));
  {
    // Splits outside the window, with no observer and 1 recovery disk; quiet keeps its boxes out
    // of the window's recorder, and the block ends it before that recorder starts.
    RecordedMessages quiet;
    JobObserver nobody;
    ASSERT_EQ(SplitFile(dir.filePath("in.bin"), 1000, nobody, 1).result, "True");
  }
  const QString placeholder = dir.filePath("in Splitted Files/in.bin");
  QFile piece(placeholder + " Disk 1");
  ASSERT_TRUE(piece.open(QIODevice::ReadOnly));
  // The original bytes of disk 1 are kept so the rebuilt disk can be compared with them.
  const QByteArray first = piece.readAll();
  piece.close();
  ASSERT_TRUE(QFile::remove(placeholder + " Disk 1"));

  // The offer's button is the real box's; here the window is told the
  // answer as the box would give it.
  window_.txtFileName->setText(placeholder);
  RecordedMessages boxes;
  QTest::mouseClick(window_.Frame2->cmdCheck, Qt::LeftButton);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 1u);
  // Calling StartRepair directly stands for the user accepting the check's offer; the second
  // message is the repair's own report.
  window_.StartRepair(placeholder);
  WaitForTheJob(window_);
  ASSERT_EQ(boxes.messages.size(), 2u);
  QFile rebuilt(placeholder + " Disk 1");
  ASSERT_TRUE(rebuilt.open(QIODevice::ReadOnly));
  EXPECT_EQ(rebuilt.readAll(), first);
}

}  // namespace
