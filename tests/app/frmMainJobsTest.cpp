// Splits and joins from the main window: they run on a worker while the
// window lives on, behind a progress window that can cancel them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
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
  explicit SlowDisk(std::chrono::milliseconds flush = std::chrono::milliseconds(80)) {
    previous_ = SetFlushFault([flush](HANDLE) {
      std::this_thread::sleep_for(flush);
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
  window_.move(40, 50);
  window_.show();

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
  // The figures, in the window's own words: "12%", "7.8 KiB of 58.5 KiB",
  // a speed; no time left in the first seconds.
  EXPECT_TRUE(progress.lblPercent->text().endsWith(u'%')) << progress.lblPercent->text().toStdString();
  EXPECT_TRUE(progress.lblAmount->text().endsWith(" of 58.5 KiB")) << progress.lblAmount->text().toStdString();
  // The speed once half a second has gone by; the window may show a moment
  // before the clock says so.
  ASSERT_TRUE(Until([&] { return !window_.progressWindow || !progress.lblSpeed->text().isEmpty(); }));
  ASSERT_TRUE(window_.progressWindow) << "the job ended before a speed was shown";
  EXPECT_TRUE(progress.lblSpeed->text().endsWith("B/s")) << progress.lblSpeed->text().toStdString();
  EXPECT_EQ(progress.lblTimeLeft->text(), "");
  EXPECT_EQ(progress.cmdCancel->Caption(), "Cancel");
  // Opened over the main window, as its transient child, with nothing to
  // maximize.
  EXPECT_EQ(progress.windowHandle()->transientParent(), window_.windowHandle());
  // A Wayland client never learns where its windows are; there the
  // compositor centres the window by its transient parent.
  if (QGuiApplication::platformName() != "wayland") {
    EXPECT_LE((progress.geometry().center() - window_.geometry().center()).manhattanLength(), 2);
  }
  EXPECT_FALSE(progress.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(progress.minimumSize(), progress.maximumSize());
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
  // A join this small flushes twice in all: slower flushes keep it running
  // until its progress shows.
  SlowDisk slow(std::chrono::milliseconds(c.join ? 1000 : 80));

  QTest::mouseClick(c.join ? window_.cmdUnsplit : window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return ProgressShown(); }));
  c.cancel(*window_.progressWindow);
  // At once, while the job still cleans up: the window says so, and Cancel
  // cannot be pressed again. So it stays until the job has ended.
  EXPECT_EQ(window_.progressWindow->lblAction->text(), "Cancelling…");
  EXPECT_FALSE(window_.progressWindow->cmdCancel->Enabled());
  EXPECT_EQ(window_.progressWindow->lblTimeLeft->text(), "");
  bool saidCancelling = true;
  ASSERT_TRUE(Until([&] {
    if (window_.progressWindow) saidCancelling &= window_.progressWindow->lblAction->text() == "Cancelling…";
    return !window_.jobs->Busy();
  }));
  EXPECT_TRUE(saidCancelling);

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

// What the quit question said, and how it was answered.
struct SeenQuestion {
  bool shown = false;
  QString text;
  QString title;
  QStringList buttons;
  QString focused;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
};

// Answers the quit question once it shows, with `answer`, from inside the
// question's own event loop.
class QuestionAnswerer {
 public:
  explicit QuestionAnswerer(std::function<void(QMessageBox&)> answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->objectName() != "QuitQuestion" || !box->isVisible()) return;
      timer_.stop();
      seen.shown = true;
      seen.text = box->text();
      seen.title = box->windowTitle();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      seen.buttons.sort();
      if (QWidget* focus = box->focusWidget()) {
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) seen.focused = button->text();
      }
      seen.parent = box->parentWidget();
      seen.transientParent = box->windowHandle()->transientParent();
      answer(*box);
    });
    timer_.start(10);
  }
  SeenQuestion seen;

 private:
  QTimer timer_;
};

void Press(QMessageBox& box, Qt::Key key) {
  QWidget* target = key == Qt::Key_Space ? box.focusWidget() : &box;
  QTest::keyClick(target, key);
}

void StopAndQuit(QMessageBox& box) {
  box.findChild<QPushButton*>("cmdStopAndQuit")->click();
}

struct QuitCase {
  const char* name;
  bool join;
  bool byExit;  // else the close box
  void (*answer)(QMessageBox&);
  bool quits;
};

void PrintTo(const QuitCase& row, std::ostream* out) { *out << row.name; }

class QuitDuringJob : public frmMainJobs, public ::testing::WithParamInterface<QuitCase> {};

// Exit or the close box during a job asks first. Keep Working is what Enter,
// Space and Esc choose: the job goes on to its end and the window stays.
// Stop and Quit cancels the job, shows its notice, then ends the program.
TEST_P(QuitDuringJob, AsksFirst) {
  const QuitCase& c = GetParam();
  if (c.join) {
    QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
    ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
    window_.txtFileName->setText(Path("data Splitted Files/data.bin"));
    boxes_.messages.clear();
  }
  // As in the cancel test: a small join flushes only twice.
  SlowDisk slow(std::chrono::milliseconds(c.join ? 1000 : 80));
  window_.show();
  QTest::mouseClick(c.join ? window_.cmdUnsplit : window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return ProgressShown(); }));

  QuestionAnswerer answerer(c.answer);
  if (c.byExit) {
    QTest::mouseClick(window_.Command5, Qt::LeftButton);
  } else {
    window_.close();
  }
  const SeenQuestion& seen = answerer.seen;
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, c.join ? "A join is running. Stop it and quit?" : "A split is running. Stop it and quit?");
  EXPECT_EQ(seen.title, kTitle);
  EXPECT_EQ(seen.buttons, QStringList({"&Keep Working", "&Stop and Quit"}));
  EXPECT_EQ(seen.focused, "&Keep Working");
  EXPECT_EQ(seen.parent, &window_);
  EXPECT_EQ(seen.transientParent, window_.windowHandle());
  // The window waits for the job either way; stopping says so at once.
  EXPECT_TRUE(window_.isVisible());
  ASSERT_TRUE(window_.progressWindow);
  EXPECT_EQ(window_.progressWindow->lblAction->text() == "Cancelling…", c.quits);

  ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
  ASSERT_EQ(boxes_.messages.size(), 1u);
  if (c.quits) {
    EXPECT_EQ(boxes_.messages[0].prompt, c.join ? kJoinCancelled : kSplitCancelled);
    EXPECT_FALSE(window_.isVisible());
  } else {
    EXPECT_EQ(boxes_.messages[0].prompt,
              c.join ? QStringLiteral("The Files have been successfully joined.") : kSplitDone);
    EXPECT_TRUE(window_.isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitDuringJob,
    ::testing::Values(
        QuitCase{"ExitThenEnterKeepsWorking", false, true, [](QMessageBox& b) { Press(b, Qt::Key_Return); }, false},
        QuitCase{"ExitThenSpaceKeepsWorking", false, true, [](QMessageBox& b) { Press(b, Qt::Key_Space); }, false},
        QuitCase{"CloseBoxThenEscapeKeepsWorking", false, false, [](QMessageBox& b) { Press(b, Qt::Key_Escape); },
                 false},
        QuitCase{"JoinThenEnterKeepsWorking", true, true, [](QMessageBox& b) { Press(b, Qt::Key_Return); }, false},
        QuitCase{"ExitThenStopQuits", false, true, StopAndQuit, true},
        QuitCase{"CloseBoxThenStopQuits", false, false, StopAndQuit, true},
        QuitCase{"JoinThenStopQuits", true, false, StopAndQuit, true}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// A split that ends while the quit question is open takes the question
// away before its own box shows; the window stays, and closing it then asks
// nothing.
TEST_F(frmMainJobs, QuitQuestionWithdrawsWhenTheJobEnds) {
  SlowDisk slow;
  window_.show();
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return ProgressShown(); }));

  bool questionUnderBox = true;
  const MsgBoxHandler recorder = SetMsgBoxHandler([&](const QString& prompt, int style, const QString& title) {
    questionUnderBox = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "QuitQuestion" && top->isVisible()) questionUnderBox = true;
    }
    boxes_.messages.push_back({prompt, style, title});
  });
  QuestionAnswerer unanswered([](QMessageBox&) {});
  QTest::mouseClick(window_.Command5, Qt::LeftButton);
  SetMsgBoxHandler(recorder);

  ASSERT_TRUE(unanswered.seen.shown);
  EXPECT_FALSE(window_.jobs->Busy());
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kSplitDone);
  EXPECT_FALSE(questionUnderBox);
  EXPECT_TRUE(window_.isVisible());
  for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_NE(top->objectName(), "QuitQuestion");

  QuestionAnswerer notAsked([](QMessageBox& box) { Press(box, Qt::Key_Escape); });
  window_.close();
  EXPECT_FALSE(notAsked.seen.shown);
  EXPECT_FALSE(window_.isVisible());
}

// Closing while only the job's last box is up asks nothing: the window goes
// once the box is closed.
TEST_F(frmMainJobs, CloseDuringTheOutcomeBoxQuitsAfterIt) {
  window_.show();
  QuestionAnswerer notAsked([](QMessageBox& box) { Press(box, Qt::Key_Escape); });
  const MsgBoxHandler recorder = SetMsgBoxHandler([&](const QString& prompt, int style, const QString& title) {
    boxes_.messages.push_back({prompt, style, title});
    window_.close();
    EXPECT_TRUE(window_.isVisible());
  });
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
  SetMsgBoxHandler(recorder);
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kSplitDone);
  EXPECT_FALSE(notAsked.seen.shown);
  EXPECT_FALSE(window_.isVisible());
}

// The time left shows once the first seconds have told the speed.
TEST_F(frmMainJobs, TimeLeftAfterTheFirstSeconds) {
  // 60 flushes of a quarter second, four at a time: nearly 4 s.
  SlowDisk slow(std::chrono::milliseconds(250));
  QTest::mouseClick(window_.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(Until([&] { return ProgressShown(); }));
  ASSERT_TRUE(Until([&] { return !window_.progressWindow || !window_.progressWindow->lblTimeLeft->text().isEmpty(); }));
  ASSERT_TRUE(window_.progressWindow) << "the job ended before any time left was shown";
  const QString left = window_.progressWindow->lblTimeLeft->text();
  EXPECT_TRUE(left.endsWith(" s left")) << left.toStdString();
  ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
}

// While a job runs no key can press a button of the window; afterward the
// focus is back on the button that started it, so Enter runs it again
// rather than reaching Exit.
TEST_F(frmMainJobs, FocusDuringAndAfterAJob) {
  window_.show();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  for (ButtonEx* starter : {window_.cmdSplit, window_.cmdUnsplit}) {
    SCOPED_TRACE(starter == window_.cmdSplit ? "Split" : "Join");
    if (starter == window_.cmdUnsplit) window_.txtFileName->setText(Path("data Splitted Files/data.bin"));
    boxes_.messages.clear();
    // A join this small flushes twice in all: slower flushes keep it running
    // until its progress shows.
    SlowDisk slow(std::chrono::milliseconds(starter == window_.cmdSplit ? 80 : 1000));
    starter->setFocus(Qt::TabFocusReason);
    QTest::keyClick(starter, Qt::Key_Space);
    ASSERT_TRUE(window_.jobs->Busy());
    EXPECT_EQ(window_.focusWidget(), &window_);

    ASSERT_TRUE(Until([&] { return ProgressShown(); }));
    ProgressWindow* progress = window_.progressWindow;
    ASSERT_TRUE(Until([&] { return QApplication::focusWidget() == progress->cmdCancel; }));

    ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
    ASSERT_EQ(boxes_.messages.size(), 1u);
    ASSERT_TRUE(Until([&] { return QApplication::focusWidget() == starter; }));
    // Enter now starts the same job again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window_.jobs->Busy());
    ASSERT_TRUE(Until([&] { return !window_.jobs->Busy(); }));
    EXPECT_EQ(boxes_.messages.size(), 2u);
    EXPECT_TRUE(window_.isVisible());
  }
}

}  // namespace
