// Splits and joins from the main window: they run on a worker while the
// window lives on, behind a progress window that can cancel them.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "app/JobWorker.h"
#include "app/ProgressWindow.h"
#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "platform/files/FileApi.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

const QString kSplitDone = QStringLiteral("The File have been successfully splitted.");
const QString kSplitCancelled = QStringLiteral("The split was cancelled; nothing was kept.");
const QString kJoinCancelled = QStringLiteral("The join was cancelled; nothing was kept.");
const QString kTitle = QStringLiteral("Velto File Splitter r1.0");

// Every flush takes 80 ms, as on a slow stick, so that a small job runs for
// a second or so even with its flushes four at a time.
class SlowDisk {
 public:
  SlowDisk() {
    previous_ = SetFlushFault([](HANDLE) {
      std::this_thread::sleep_for(std::chrono::milliseconds(80));
      return ERROR_SUCCESS;
    });
  }
  ~SlowDisk() { SetFlushFault(std::move(previous_)); }

 private:
  FlushFault previous_;
};

// A folder with "data.bin" of 60 pieces of 1000 bytes.
class frmMainJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    source_ = QByteArray(60000, '\0');
    for (int i = 0; i < source_.size(); ++i) source_[i] = static_cast<char>(i * 31 + 7);
    Write("data.bin", source_);
    window_.txtFileName->setText(Path("data.bin"));
    window_.txtFileLength->setText("1000");
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QStringList Folder() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // Runs the window's events until `done`, for at most 20 s.
  template <typename Condition>
  bool Until(Condition done) {
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
  }
  bool ProgressShown() { return window_.progressWindow && window_.progressWindow->isVisible(); }

  QTemporaryDir dir_;
  QByteArray source_;
  frmMain window_;
  RecordedMessages boxes_;
};

TEST_F(frmMainJobs, LongSplitKeepsTheWindowAliveBehindAProgressWindow) {
  SlowDisk slow;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);

  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(window_.jobs->Busy());
  // No second job while this one runs.
  EXPECT_FALSE(window_.cmdSplit->Enabled());
  EXPECT_FALSE(window_.cmdUnsplit->Enabled());

  ASSERT_TRUE(Until([&] { return ProgressShown(); }));
  ProgressWindow& progress = *window_.progressWindow;
  EXPECT_EQ(progress.parentWidget(), &window_);
  EXPECT_EQ(progress.lblAction->text(), "Splitting data.bin");
  EXPECT_TRUE(progress.lblDisk->text().startsWith("Disk ")) << progress.lblDisk->text().toStdString();
  EXPECT_TRUE(progress.lblDisk->text().endsWith(" of 60")) << progress.lblDisk->text().toStdString();
  EXPECT_GT(progress.barBytes->value(), 0);
  EXPECT_EQ(progress.cmdCancel->Caption(), "Cancel");
  const int ticksWhenShown = ticks;
  // Half a second has passed: the window's timer kept firing all along.
  EXPECT_GT(ticksWhenShown, 20);

  ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
  EXPECT_GT(ticks, ticksWhenShown);
  EXPECT_TRUE(window_.progressWindow.isNull());
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kSplitDone);
  EXPECT_TRUE(window_.cmdSplit->Enabled());
  EXPECT_TRUE(window_.cmdUnsplit->Enabled());
  EXPECT_EQ(Read("data Splitted Files/data.bin Disk 60"), source_.right(1000));
}

TEST_F(frmMainJobs, ShortJobShowsNoProgressWindow) {
  bool shown = false;
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] {
    shown = shown || ProgressShown();
    return !window_.jobs->Busy();
  }));
  EXPECT_FALSE(shown);
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kSplitDone);
}

struct CancelCase {
  const char* name;
  bool join;
  void (*cancel)(ProgressWindow&);
};

// Names the row in test listings.
void PrintTo(const CancelCase& row, std::ostream* out) { *out << row.name; }

class CancelTest : public frmMainJobs, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, NothingIsKeptAndOneNoticeSaysSo) {
  const CancelCase& c = GetParam();
  if (c.join) {
    // The pieces of an earlier split, and a target that holds other bytes.
    QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
    ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
    Write("data Splitted Files/data.bin", "old target");
    window_.txtFileName->setText(Path("data Splitted Files/data.bin"));
    boxes_.messages.clear();
  }
  const QStringList before = Folder();
  const QByteArray target = Read("data Splitted Files/data.bin");
  SlowDisk slow;

  QTest::mouseClick(c.join ? window_.cmdUnsplit : window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return ProgressShown(); }));
  c.cancel(*window_.progressWindow);
  ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));

  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, c.join ? kJoinCancelled : kSplitCancelled);
  EXPECT_EQ(boxes_.messages[0].style, vbInformation);
  EXPECT_EQ(boxes_.messages[0].title, kTitle);
  EXPECT_EQ(Folder(), before);
  EXPECT_EQ(Read("data.bin"), source_);
  if (c.join) {
    EXPECT_EQ(Read("data Splitted Files/data.bin"), target);
    // The pieces, the placeholder and the checksum list.
    EXPECT_EQ(QDir(Path("data Splitted Files")).entryList(QDir::Files).size(), 62);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    ::testing::Values(
        CancelCase{"SplitByTheButton", false,
                   [](ProgressWindow& w) { QTest::mouseClick(w.cmdCancel, Qt::LeftButton); }},
        // Where a person's key goes: to the control with the focus.
        CancelCase{"JoinByEscape", true,
                   [](ProgressWindow& w) {
                     w.activateWindow();
                     w.cmdCancel->setFocus();
                     QTest::keyClick(w.cmdCancel, Qt::Key_Escape);
                   }},
        CancelCase{"SplitByClosingTheProgressWindow", false, [](ProgressWindow& w) { w.close(); }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// Closing the main window (its close box or Exit) during a job cancels the
// job, shows the notice, then ends the program.
TEST_F(frmMainJobs, ClosingTheWindowCancelsTheJobThenQuits) {
  for (const bool byExit : {false, true}) {
    SCOPED_TRACE(byExit ? "Exit" : "close box");
    boxes_.messages.clear();
    SlowDisk slow;
    QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
    ASSERT_TRUE(window_.jobs->Busy());

    window_.show();
    if (byExit) {
      QTest::mouseClick(window_.Command5, Qt::LeftButton);
    } else {
      window_.close();
    }
    // The window stays until the job has ended, then closes, which ends
    // the program.
    EXPECT_TRUE(window_.isVisible());
    ASSERT_TRUE(Until([&] { return !window_.isVisible(); }));

    EXPECT_FALSE(window_.jobs->Busy());
    ASSERT_EQ(boxes_.messages.size(), 1u);
    EXPECT_EQ(boxes_.messages[0].prompt, kSplitCancelled);
    EXPECT_EQ(Folder(), QStringList{"data.bin"});
  }
}

}  // namespace
