#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"

using namespace velto;

namespace {

// The window's words, on one line that a terminal never wraps.
TEST(CliObserverTest, ProgressLines) {
  ProgressWording words;
  words.verb = QStringLiteral("Splitting");
  words.fileName = QStringLiteral("report.doc");
  words.disk = QStringLiteral("Disk 12 of 737");
  words.percent = QStringLiteral("45%");
  words.amount = QStringLiteral("180 MiB of 400 MiB");
  words.speed = QStringLiteral("45.0 MiB/s");
  words.timeLeft = QStringLiteral("5 s left");
  ProgressWording fresh = words;
  fresh.speed.clear();
  fresh.timeLeft.clear();
  ProgressWording longName = words;
  longName.fileName = QString(200, u'x') + QStringLiteral(".iso");
  ProgressWording shortName = words;
  shortName.fileName = QStringLiteral("a.iso");
  ProgressWording freshLongName = fresh;
  freshLongName.fileName = longName.fileName;
  ProgressWording huge = longName;
  huge.disk = QStringLiteral("Disk 99999 of 99999");
  huge.percent = QStringLiteral("99%");
  huge.amount = QStringLiteral("1023 GiB of 1023 GiB");
  huge.speed = QStringLiteral("1023 MiB/s");
  huge.timeLeft = QStringLiteral("100 h 5 min left");

  struct Row {
    const char* name;
    ProgressWording words;
    const char* line;  // for a long name: what follows the shortened name
  };
  const Row rows[] = {
      {"every figure", shortName, "Splitting a.iso: Disk 12 of 737, 45%, 180 MiB of 400 MiB, 45.0 MiB/s, 5 s left"},
      // All of them would leave "report.doc" no room: the amount goes first.
      {"every figure but the amount", words, "Splitting report.doc: Disk 12 of 737, 45%, 45.0 MiB/s, 5 s left"},
      {"at the start, before speed and time", fresh, "Splitting report.doc: Disk 12 of 737, 45%, 180 MiB of 400 MiB"},
      {"a join without a total", WordProgress({JobProgress::Kind::Join, "report.doc", 3, 0, 0, 0}, {}),
       "Joining report.doc: Disk 3, 0 bytes"},
      {"a verify", WordProgress({JobProgress::Kind::Verify, "report.doc", 3, 737, 0, 1000}, {}),
       "Verifying report.doc: Disk 3 of 737, 0%, 0 bytes of 1000 bytes"},
      // The name is shortened in the middle; figures that would leave it
      // less than 20 columns go, the amount first.
      {"a long name", longName, ".iso: Disk 12 of 737, 45%, 45.0 MiB/s, 5 s left"},
      {"a long name at the start", freshLongName, ".iso: Disk 12 of 737, 45%, 180 MiB of 400 MiB"},
      {"a huge job with a long name: the speed goes too", huge, ".iso: Disk 99999 of 99999, 99%, 100 h 5 min left"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString line = ProgressLine(row.words);
    if (row.words.fileName.size() < 100) {
      EXPECT_EQ(line.toStdString(), row.line);
      continue;
    }
    EXPECT_EQ(line.size(), 79) << line.toStdString();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Splitting xxx"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("x...x"))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(row.line))) << line.toStdString();
  }
}

// A split that reads its pieces again for the recovery data: each reading
// counts its own bytes of the 1 GiB file; the percentage is of both.
TEST(CliObserverTest, TheTwoReadingsOfASplitWithRecoveryData) {
  constexpr std::int64_t kGiB = 1024ll * 1024 * 1024;
  constexpr std::int64_t kMiB = 1024ll * 1024;
  struct Row {
    std::int64_t done;
    const char* line;
  };
  const Row rows[] = {
      {940 * kMiB, "Splitting big.iso: Disk 4 of 4, 45%, 940 MiB of 1.0 GiB, 94.0 MiB/s, 12 s left"},
      // The first reading is over: what follows is the recovery data's.
      {kGiB, "Splitting big.iso: recovery, 50%, 0 bytes of 1.0 GiB, 0 bytes/s, 10 s left"},
      // (51.2 MiB/s, rounded down.)
      {kGiB + 512 * kMiB, "Splitting big.iso: recovery, 75%, 512 MiB of 1.0 GiB, 51.1 MiB/s, 4 s left"},
  };
  for (const Row& row : rows) {
    const JobProgress progress{JobProgress::Kind::Split, "big.iso", 4, 4, row.done, 2 * kGiB};
    EXPECT_EQ(ProgressLine(WordReadings(progress, kGiB, std::chrono::seconds(10), std::chrono::seconds(10)))
                  .toStdString(),
              row.line);
  }
}

// The last report is drawn even when it came too soon after the one before,
// and a silent job's line still moves: its speed and time left go on.
TEST(CliObserverTest, TheLineIsRedrawnWhileTheJobIsSilent) {
  std::mutex mutex;
  QStringList drawn;
  StatusOutput output(
      [&](const QByteArray& bytes) {
        const std::lock_guard lock(mutex);
        drawn << QString::fromLocal8Bit(bytes).trimmed();
      },
      true);
  const std::atomic<bool> interrupted = false;
  const auto count = [&] {
    const std::lock_guard lock(mutex);
    return drawn.size();
  };
  {
    CliObserver observer(output, interrupted);
    observer.Progress({JobProgress::Kind::Split, "a.bin", 1, 2, 100, 2000});
    observer.Progress({JobProgress::Kind::Split, "a.bin", 2, 2, 1500, 2000});
    for (int i = 0; i < 100 && count() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(count(), 2);
    EXPECT_TRUE(drawn[1].startsWith("Splitting a.bin: Disk 2 of 2, 75%")) << drawn[1].toStdString();
    // Silent from here on: within a few seconds the line changes again.
    for (int i = 0; i < 200 && count() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(count(), 3);
  }
  const int afterwards = count();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(count(), afterwards) << "nothing is drawn once the observer has gone";
}

TEST(CliObserverTest, CtrlCAsksTheJobToStopAndTheHandlerGoesAfterward) {
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  {
    InterruptGuard guard;
    StatusOutput output([](const QByteArray&) {}, false);
    CliObserver observer(output, guard.Interrupted());
    EXPECT_FALSE(observer.CancelRequested());
    std::raise(SIGINT);
    EXPECT_TRUE(observer.CancelRequested());
  }
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);

  // A new job starts uncancelled.
  InterruptGuard next;
  EXPECT_FALSE(next.Interrupted());
}

}  // namespace
