// MsgBox from other threads: a thread's own handler takes its boxes there;
// otherwise a box asked for off the GUI thread is shown on it, in order.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/dialogs/MsgBox.h"

using namespace velto;

namespace {

struct Seen {
  QString prompt;
  QThread* thread;
};

class Recorder {
 public:
  Recorder() {
    previous_ = SetMsgBoxHandler([this](const QString& prompt, int, const QString&) {
      seen.push_back({prompt, QThread::currentThread()});
    });
  }
  ~Recorder() { SetMsgBoxHandler(std::move(previous_)); }
  std::vector<Seen> seen;

 private:
  MsgBoxHandler previous_;
};

TEST(MsgBoxTest, BoxesFromAnotherThreadAreShownOnTheGuiThreadInOrder) {
  Recorder recorder;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    MsgBox("first");
    MsgBox("second");
    done = true;
  });
  QDeadlineTimer deadline(10000);
  while (!done && !deadline.hasExpired()) QTest::qWait(5);
  worker.join();
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[0].prompt, "first");
  EXPECT_EQ(recorder.seen[1].prompt, "second");
  for (const Seen& s : recorder.seen) EXPECT_EQ(s.thread, QCoreApplication::instance()->thread());
}

TEST(MsgBoxTest, ThreadHandlerTakesOnlyItsOwnThreadsBoxes) {
  Recorder recorder;
  std::vector<QString> collected;
  std::thread worker([&] {
    const ThreadMsgBoxHandler collect([&](const QString& prompt, int, const QString& title) {
      collected.push_back(prompt + " / " + title);
    });
    MsgBox("from the worker");
  });
  worker.join();
  MsgBox("from the GUI thread");
  EXPECT_EQ(collected, std::vector<QString>{"from the worker / Velto File Splitter r1.0"});
  ASSERT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(recorder.seen[0].prompt, "from the GUI thread");
}

}  // namespace
