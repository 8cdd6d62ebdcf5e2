#include "engine/base/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/JobRelay.h"

using namespace velto;

namespace {

using namespace std::chrono_literals;

// Long enough that only a wait nobody wakes runs into it.
constexpr auto kWakeBound = 10s;

const std::optional<FileFailure> kDone = std::nullopt;

FileFailure FailureOn(const char* path, int number) {
  return FileFailure{QString::fromLatin1(path), SystemError{ERROR_GEN_FAILURE, number, nullptr}};
}

// A job that works in slices until it is told to stop: a queue behind it
// never drains on its own.
std::optional<FileFailure> UntilStopped(const Worker::Stop& stop) {
  while (!stop.Requested()) std::this_thread::sleep_for(1ms);
  return kDone;
}

// A job that never ends on its own in hand, and another waiting: a queue of
// depth 1 is full.
void FillWithEndlessWork(Worker& worker) {
  std::latch started(1);
  ASSERT_TRUE(worker.Submit([&started](const Worker::Stop& stop) {
    started.count_down();
    return UntilStopped(stop);
  }));
  started.wait();
  ASSERT_TRUE(worker.Submit(UntilStopped));
}

// Counts the jobs destroyed, run or not: what a dropped job owned is released.
struct Owned {
  explicit Owned(std::shared_ptr<int> released) : released_(std::move(released)) {}
  Owned(Owned&&) = default;
  ~Owned() {
    if (released_) ++*released_;
  }
  std::shared_ptr<int> released_;
};

// A token whose wait has begun: the waiter asks it before it sleeps, and
// holds the worker's lock meanwhile, so a Cancel after this can only reach
// it by waking it.
class AskedToken {
 public:
  AskedToken() : token([this] { return Asked(); }) {}
  bool Asked() {
    std::call_once(once_, [this] { waiting.count_down(); });
    return false;
  }
  std::latch waiting{1};
  CancelToken token;

 private:
  std::once_flag once_;
};

struct OrderCase {
  const char* name;
  std::size_t threads;
};

class WorkerOrder : public ::testing::TestWithParam<OrderCase> {};

// One thread, or none (the work then runs within Submit): in the order given.
TEST_P(WorkerOrder, OneLaneRunsJobsInTheOrderGiven) {
  Worker worker(GetParam().threads, 3);
  std::vector<int> ran;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(worker.Submit([&ran, i](const Worker::Stop&) {
      ran.push_back(i);
      return kDone;
    }));
  }
  ASSERT_EQ(worker.Finish(), true);
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(ran, expected);
}

INSTANTIATE_TEST_SUITE_P(Lanes, WorkerOrder,
                         ::testing::Values(OrderCase{"OneThread", 1}, OrderCase{"InPlace", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Worker, InPlaceWorkRunsBeforeSubmitReturns) {
  Worker worker(0, 1);
  bool ran = false;
  ASSERT_TRUE(worker.Submit([&ran](const Worker::Stop&) {
    ran = true;
    return kDone;
  }));
  EXPECT_TRUE(ran);
}

// Two jobs that each wait for the other end only if both run at once.
TEST(Worker, ThreadsServeJobsSideBySide) {
  Worker worker(2, 2);
  std::latch both(2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(worker.Submit([&both](const Worker::Stop&) {
      both.arrive_and_wait();
      return kDone;
    }));
  }
  EXPECT_EQ(worker.Finish(), true);
}

TEST(Worker, KeepsTheFirstFailureAndDropsLaterOnes) {
  Worker worker(1, 8);
  EXPECT_FALSE(worker.Failed());
  const std::vector<std::optional<FileFailure>> results = {
      kDone, FailureOn("data.bin Disk 2", EIO), kDone, FailureOn("data.bin Disk 4", ENOSPC)};
  for (const std::optional<FileFailure>& result : results) {
    ASSERT_TRUE(worker.Submit([result](const Worker::Stop&) { return result; }));
  }
  EXPECT_EQ(worker.Finish(), false);
  EXPECT_TRUE(worker.Failed());
  const FileFailure first = worker.FirstFailure();
  EXPECT_EQ(first.path, "data.bin Disk 2");
  EXPECT_EQ(first.error.code, static_cast<DWORD>(ERROR_GEN_FAILURE));
  EXPECT_EQ(first.error.number, EIO);
}

// Every job still runs after a failure: each result counts.
TEST(Worker, RunsTheJobsAfterAFailure) {
  Worker worker(1, 8);
  int ran = 0;
  ASSERT_TRUE(worker.Submit([](const Worker::Stop&) { return std::optional(FailureOn("a", EIO)); }));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(worker.Submit([&ran](const Worker::Stop&) {
      ++ran;
      return kDone;
    }));
  }
  EXPECT_EQ(worker.Finish(), false);
  EXPECT_EQ(ran, 3);
}

TEST(Worker, AbandonDropsWaitingJobsAndStopsTheRunningOne) {
  Worker worker(1, 4);
  auto released = std::make_shared<int>(0);
  std::latch started(1);
  bool stopped = false;
  ASSERT_TRUE(worker.Submit([&](const Worker::Stop& stop) {
    started.count_down();
    UntilStopped(stop);
    stopped = true;
    return kDone;
  }));
  int ranAfter = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(worker.Submit([&ranAfter, owned = Owned(released)](const Worker::Stop&) {
      ++ranAfter;
      return kDone;
    }));
  }
  started.wait();
  worker.Abandon();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(ranAfter, 0);
  EXPECT_EQ(*released, 3);
  // For good: later work is dropped, released, and never runs.
  EXPECT_FALSE(worker.Submit([&ranAfter, owned = Owned(released)](const Worker::Stop&) {
    ++ranAfter;
    return kDone;
  }));
  EXPECT_EQ(ranAfter, 0);
  EXPECT_EQ(*released, 4);
  EXPECT_EQ(worker.Finish(), true);  // nothing left to wait for, nothing failed
}

TEST(Worker, AbandonLetsAProducerWaitingForRoomGo) {
  Worker worker(1, 1);
  FillWithEndlessWork(worker);
  AskedToken asked;
  auto producer = std::async(std::launch::async, [&] { return worker.Submit(UntilStopped, asked.token); });
  asked.waiting.wait();
  worker.Abandon();
  ASSERT_EQ(producer.wait_for(kWakeBound), std::future_status::ready);
  EXPECT_FALSE(producer.get());
}

// The producer is seen waiting (it asked its token, which it does only when
// the queue is full) and goes on once the running job ends.
TEST(Worker, AFullQueueMakesTheProducerWait) {
  Worker worker(1, 1);
  std::latch started(1);
  std::latch release(1);
  std::vector<int> ran;
  ASSERT_TRUE(worker.Submit([&](const Worker::Stop&) {
    started.count_down();
    release.wait();
    ran.push_back(1);
    return kDone;
  }));
  started.wait();
  ASSERT_TRUE(worker.Submit([&ran](const Worker::Stop&) {
    ran.push_back(2);
    return kDone;
  }));
  AskedToken asked;
  auto producer = std::async(std::launch::async, [&] {
    return worker.Submit(
        [&ran](const Worker::Stop&) {
          ran.push_back(3);
          return kDone;
        },
        asked.token);
  });
  asked.waiting.wait();
  release.count_down();
  ASSERT_EQ(producer.wait_for(kWakeBound), std::future_status::ready);
  EXPECT_TRUE(producer.get());
  EXPECT_EQ(worker.Finish(), true);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

enum class Blocked { Finishing, Submitting };

struct CancelCase {
  const char* name;
  Blocked blocked;
};

class WorkerCancel : public ::testing::TestWithParam<CancelCase> {};

// The waiter sleeps on a queue that never drains; the cancel wakes it.
TEST_P(WorkerCancel, CancelWakesAWaiterAtOnce) {
  Worker worker(1, 1);
  FillWithEndlessWork(worker);
  AskedToken asked;
  auto waiter = std::async(std::launch::async, [&]() -> bool {
    if (GetParam().blocked == Blocked::Finishing) return worker.Finish(asked.token).has_value();
    return worker.Submit(UntilStopped, asked.token);
  });
  asked.waiting.wait();
  asked.token.Cancel();
  const bool woken = waiter.wait_for(kWakeBound) == std::future_status::ready;
  EXPECT_TRUE(woken) << "the cancel did not wake the waiter";
  worker.Abandon();  // lets it go in any case
  EXPECT_FALSE(waiter.get());
}

INSTANTIATE_TEST_SUITE_P(Waits, WorkerCancel,
                         ::testing::Values(CancelCase{"Finishing", Blocked::Finishing},
                                           CancelCase{"SubmittingToAFullQueue", Blocked::Submitting}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's relay, seen asked by a waiter before it sleeps.
class WatchedRelay final : public JobRelay {
 public:
  bool CancelRequested() const override {
    std::call_once(once_, [this] { waiting.count_down(); });
    return JobRelay::CancelRequested();
  }
  mutable std::latch waiting{1};

 private:
  mutable std::once_flag once_;
};

// A job's cancel request, as the window makes it, reaches a sleeping wait
// for its threads through the observer.
TEST(Worker, ARelaysCancelRequestWakesAWaiter) {
  Worker worker(1, 1);
  ASSERT_TRUE(worker.Submit(UntilStopped));
  WatchedRelay relay;
  auto waiter = std::async(std::launch::async, [&] { return worker.Finish(relay.Cancellation()).has_value(); });
  relay.waiting.wait();
  relay.RequestCancel();
  const bool woken = waiter.wait_for(kWakeBound) == std::future_status::ready;
  EXPECT_TRUE(woken) << "the cancel request did not wake the waiter";
  worker.Abandon();
  EXPECT_FALSE(waiter.get());
}

TEST(Worker, ACancelBeforeTheWaitEndsItWithoutSleeping) {
  Worker worker(1, 1);
  FillWithEndlessWork(worker);
  CancelToken token;
  token.Cancel();
  EXPECT_EQ(worker.Finish(token), std::nullopt);
  EXPECT_FALSE(worker.Submit(UntilStopped, token));
}

// Waits that need not wait ask nothing: a cancelled job still hands over
// work while there is room, and finds a drained queue finished.
TEST(Worker, ACancelDoesNotRefuseWhatNeedsNoWait) {
  Worker worker(1, 2);
  CancelToken token;
  token.Cancel();
  EXPECT_TRUE(worker.Submit([](const Worker::Stop&) { return kDone; }, token));
  EXPECT_EQ(worker.Finish(), true);
  EXPECT_EQ(worker.Finish(token), true);
}

// The job reports progress once the waiter sleeps; the waiter hears of it
// on its own thread, and the job ends only once it has.
TEST(Worker, FinishHearsOfProgressOnItsOwnThread) {
  Worker worker(1, 1);
  AskedToken asked;
  std::latch heard(1);
  ASSERT_TRUE(worker.Submit([&](const Worker::Stop&) {
    asked.waiting.wait();
    worker.Progressed();
    heard.wait();
    return kDone;
  }));
  const std::thread::id waiting = std::this_thread::get_id();
  std::thread::id calledOn;
  EXPECT_EQ(worker.Finish(asked.token, [&] {
              calledOn = std::this_thread::get_id();
              heard.count_down();
            }),
            true);
  EXPECT_EQ(calledOn, waiting);
}

// A job run in place is stopped by its caller's cancel, there being no
// other thread to wait for it.
TEST(Worker, InPlaceWorkStopsAtTheCancel) {
  Worker worker(0, 1);
  CancelToken token;
  bool stopped = false;
  ASSERT_TRUE(worker.Submit(
      [&](const Worker::Stop& stop) {
        token.Cancel();
        stopped = stop.Requested();
        return kDone;
      },
      token));
  EXPECT_TRUE(stopped);
}

TEST(Worker, DestroyedWithWorkInFlight) {
  auto released = std::make_shared<int>(0);
  std::latch started(2);
  int stopped = 0;
  std::mutex mutex;
  {
    Worker worker(2, 4);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(worker.Submit([&](const Worker::Stop& stop) {
        started.count_down();
        UntilStopped(stop);
        const std::lock_guard lock(mutex);
        ++stopped;
        return kDone;
      }));
    }
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(worker.Submit([owned = Owned(released)](const Worker::Stop&) { return kDone; }));
    }
    started.wait();
  }
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(*released, 4);
}

}  // namespace
