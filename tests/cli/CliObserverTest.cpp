#include <gtest/gtest.h>

#include <csignal>

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"

using namespace velto;

namespace {

TEST(CliObserverTest, ProgressLines) {
  JobProgress split{JobProgress::Kind::Split, QStringLiteral("report.doc"), 12, 737, 450, 1000};
  EXPECT_EQ(ProgressLine(split), QStringLiteral("Splitting report.doc: disk 12 of 737, 45%"));

  // A join does not know its disk count, and an empty source no total.
  JobProgress join{JobProgress::Kind::Join, QStringLiteral("report.doc"), 3, 0, 0, 0};
  EXPECT_EQ(ProgressLine(join), QStringLiteral("Joining report.doc: disk 3"));

  // A long name is shortened in the middle, so the line never wraps.
  split.fileName = QString(200, u'x') + QStringLiteral(".iso");
  const QString line = ProgressLine(split);
  EXPECT_LE(line.size(), 79);
  EXPECT_TRUE(line.contains(QStringLiteral("...")));
  EXPECT_TRUE(line.endsWith(QStringLiteral(".iso: disk 12 of 737, 45%"))) << line.toStdString();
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
