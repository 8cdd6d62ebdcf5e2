// What the desktop hears of a job, recorded by a stand-in desktop on a
// session bus of the test's own (desktop_session.sh starts both).

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <vector>

#include "app/desktop/DesktopSession.h"
#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

// The stand-in's record, from the line it had reached when made.
class DesktopRecord {
 public:
  // Counts the entries already in the log, so Entries and Named see only what was recorded after
  // this object was made.
  DesktopRecord() : skip_(All().size()) {}

  std::vector<QJsonObject> Entries() const {
    std::vector<QJsonObject> all = All();
    // The min keeps the start in range if the log holds fewer entries than when the count was
    // taken.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip_, all.size())), all.end()};
  }
  std::vector<QJsonObject> Named(const QString& name) const {
    std::vector<QJsonObject> found;
    for (const QJsonObject& entry : Entries()) {
      // An entry matches on either its "call" or its "signal" field, so method calls and signals
      // can both be awaited by name.
      if (entry.value("call").toString() == name || entry.value("signal").toString() == name) found.push_back(entry);
    }
    return found;
  }
  // Runs the events until an entry of `name` is recorded, for at most 10 s.
  bool WaitFor(const QString& name) const {
    QDeadlineTimer deadline(10000);
    while (Named(name).empty() && !deadline.hasExpired()) QTest::qWait(20);
    return !Named(name).empty();
  }

 private:
  static std::vector<QJsonObject> All() {
    QFile file(qEnvironmentVariable("VELTO_DESKTOP_LOG"));
    std::vector<QJsonObject> entries;
    // A log that can't be opened reads as empty, so WaitFor simply times out.
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
      // One JSON object per line; the empty piece after a trailing newline is skipped.
      if (!line.isEmpty()) entries.push_back(QJsonDocument::fromJson(line).object());
    }
    return entries;
  }
  std::size_t skip_;
};

class DesktopSessionTest : public ::testing::Test {
 protected:
  // Failing here stops the test before its body, which would otherwise wait 10 s for entries that
  // never come.
  void SetUp() override { ASSERT_FALSE(qEnvironmentVariableIsEmpty("VELTO_DESKTOP_LOG")) << "run through desktop_session.sh"; }
  // Made with the fixture, before the test body runs, so each test sees only its own entries.
  DesktopRecord record_;
};

TEST_F(DesktopSessionTest, ALongSplitThatEndsUnseenKeepsTheSessionAwakeShowsProgressAndNotifies) {
  // The second argument, like SetNoticeAfter below, is a time in ms that a job must outlast to be
  // announced; this job runs about 1.2 s, well past 200.
  DesktopSession session(nullptr, 200);
  double done = 0.0;
  session.JobStarted(JobProgress::Kind::Split, QStringLiteral("/data/big.iso"), [&] { return done; });
  ASSERT_TRUE(record_.WaitFor("Inhibit"));
  const QJsonObject inhibit = record_.Named("Inhibit").front();
  EXPECT_EQ(inhibit.value("flags").toInt(), 4);  // sleep
  EXPECT_EQ(inhibit.value("options").toObject().value("reason").toString(), "Splitting big.iso");
  done = 0.5;
  // Long enough for progress updates to carry the 0.5 set above.
  QTest::qWait(1200);
  // The folder is given with backslashes; the notice below names it with slashes.
  session.JobEnded(QStringLiteral("The File have been successfully splitted."), false,
                   QStringLiteral("\\data\\big Splitted Files"), false);
  ASSERT_TRUE(record_.WaitFor("Notify"));

  const std::vector<QJsonObject> closed = record_.Named("Close");
  // Exactly one Close, on the path the Inhibit returned, so the sleep block is released once.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].value("path"), inhibit.value("path"));
  const std::vector<QJsonObject> updates = record_.Named("Update");
  // At least the first update at 0, one at 0.5, and a last one that hides the progress.
  ASSERT_GE(updates.size(), 3u);
  for (const QJsonObject& update : updates) EXPECT_EQ(update.value("uri").toString(), "application://velto-splitter.desktop");
  const auto visibleAt = [](const QJsonObject& update, double progress) {
    const QJsonObject p = update.value("properties").toObject();
    return p.value("progress-visible").toBool() && p.value("progress").toDouble() == progress;
  };
  EXPECT_TRUE(visibleAt(updates.front(), 0.0));
  EXPECT_TRUE(std::any_of(updates.begin(), updates.end(), [&](const QJsonObject& u) { return visibleAt(u, 0.5); }));
  EXPECT_FALSE(updates.back().value("properties").toObject().value("progress-visible").toBool());

  const QJsonObject notice = record_.Named("Notify").front();
  EXPECT_EQ(notice.value("app").toString(), "Velto File Splitter");
  EXPECT_EQ(notice.value("icon").toString(), "velto-splitter");
  EXPECT_EQ(notice.value("summary").toString(), "Split finished: big.iso");
  EXPECT_EQ(notice.value("body").toString(),
            "The File have been successfully splitted.\n/data/big.iso\nPieces in: /data/big Splitted Files");
  EXPECT_EQ(notice.value("hints").toObject().value("desktop-entry").toString(), "velto-splitter");
}

TEST_F(DesktopSessionTest, AFailedJoinSaysSoAndNamesNoFolder) {
  // With 0 ms any job counts as long, so only the failure changes what is announced.
  DesktopSession session(nullptr, 0);
  session.JobStarted(JobProgress::Kind::Join, QStringLiteral("/data/e.bin"), [] { return 0.0; });
  ASSERT_TRUE(record_.WaitFor("Inhibit"));
  EXPECT_EQ(record_.Named("Inhibit").front().value("options").toObject().value("reason").toString(), "Joining e.bin");
  session.JobEnded(QStringLiteral("e.bin Disk 3: Input/output error."), true, QString(), false);
  ASSERT_TRUE(record_.WaitFor("Notify"));
  const QJsonObject notice = record_.Named("Notify").front();
  EXPECT_EQ(notice.value("summary").toString(), "Join failed: e.bin");
  // Failed, with an empty folder: the body has no "Pieces in" line.
  EXPECT_EQ(notice.value("body").toString(), "e.bin Disk 3: Input/output error.\n/data/e.bin");
}

// A short job, or one whose end the person sees in our window, is not
// announced; the session may sleep again either way.
TEST_F(DesktopSessionTest, NoNoticeForAShortJobOrOneEndingInAnActiveWindow) {
  // Two cases: a job ending at once under the default threshold, and one with no threshold whose
  // end is marked as seen.
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "seen" : "short job");
    // A fresh record each round, so the second round does not see the first round's entries.
    DesktopRecord record;
    DesktopSession session(nullptr, seen ? 0 : DesktopSession::kNoticeAfterMs);
    session.JobStarted(JobProgress::Kind::Split, QStringLiteral("/data/a.bin"), [] { return 0.0; });
    ASSERT_TRUE(record.WaitFor("Inhibit"));
    session.JobEnded(QStringLiteral("The File have been successfully splitted."), false, QStringLiteral("\\data\\a"),
                     seen);
    ASSERT_TRUE(record.WaitFor("Close"));
    // Gives a late Notify time to arrive before its absence is checked.
    QTest::qWait(300);
    EXPECT_TRUE(record.Named("Notify").empty());
  }
}

// The main window tells the desktop of its jobs: a split that ends while no
// window of the program is active is announced with its folder.
TEST_F(DesktopSessionTest, TheMainWindowsSplitIsAnnounced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile source(dir.filePath("data.bin"));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(QByteArray(5000, 'x'));
  source.close();
  RecordedMessages boxes;
  frmMain window;
  // No threshold, so even this short split is announced.
  window.desktop->SetNoticeAfter(0);
  window.txtFileName->setText(source.fileName());
  window.txtFileLength->setText("1000");
  QTest::mouseClick(window.cmdSplit, Qt::LeftButton);
  // The window was never shown, so none of the program's windows is active when the split ends.
  ASSERT_TRUE(record_.WaitFor("Notify"));
  EXPECT_EQ(record_.Named("Inhibit").size(), 1u);
  EXPECT_EQ(record_.Named("Close").size(), 1u);
  const QJsonObject notice = record_.Named("Notify").front();
  EXPECT_EQ(notice.value("summary").toString(), "Split finished: data.bin");
  EXPECT_EQ(notice.value("body").toString(), "The File have been successfully splitted.\n" + source.fileName() +
                                                 "\nPieces in: " + dir.filePath("data Splitted Files"));

  // Split again with the window active: the person sees the end, and the
  // desktop hears only that the session may sleep again.
  DesktopRecord again;
  window.show();
  window.activateWindow();
  // The split must end while the window is active, so the test waits until it is.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::mouseClick(window.cmdSplit, Qt::LeftButton);
  ASSERT_TRUE(again.WaitFor("Close"));
  QTest::qWait(300);
  EXPECT_TRUE(again.Named("Notify").empty());
}

// Run with no session bus: nothing is asked, nothing fails.
TEST(DesktopSessionWithoutASessionBus, SkipsEverythingQuietly) {
  DesktopSession session(nullptr, 0);
  session.JobStarted(JobProgress::Kind::Split, QStringLiteral("/data/big.iso"), [] { return 0.5; });
  // Leaves time for progress timers to fire with no bus to send to; the test passes if nothing
  // crashes or blocks.
  QTest::qWait(700);
  session.JobEnded(QStringLiteral("The File have been successfully splitted."), false, QStringLiteral("\\data\\big"),
                   false);
  QTest::qWait(100);
  SUCCEED();
}

}  // namespace
