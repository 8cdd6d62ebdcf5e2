/*
 * Flushes, and optionally closes, Windows file handles on a pool of threads that share one mutex,
 * one condition variable and a bounded deque. Callers block while the deque is full, checking
 * giveUp every 20 ms. Each worker takes one item, flushes and closes it without the lock, then
 * records any failure. Finish waits until nothing is queued or in hand, while Abandon closes
 * queued handles unflushed.
 */
#include "engine/FlushQueue.h"

#include <algorithm>
#include <chrono>

namespace velto {

namespace {

// How often a wait asks whether to give up: well within a cancel's 100 ms.
constexpr std::chrono::milliseconds kGiveUpPoll(20);

}  // namespace

template <typename Ready>
bool FlushQueue::WaitFor(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp, Ready ready) {
  // After each timeout, giveUp runs with the lock held, so giveUp must not call back into this
  // queue.
  while (!changed_.wait_for(lock, kGiveUpPoll, ready)) {
    if (giveUp()) return false;
  }
  return true;
}

// Zero threads or a depth of zero become one, so queued work is always served and a caller can
// always find room.
FlushQueue::FlushQueue(std::size_t threads, std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) threads_.emplace_back([this] { Serve(); });
}

FlushQueue::~FlushQueue() {
  // Queued handles are closed before stopping_ is set, so the workers find the deque empty and
  // return rather than flush them.
  Abandon();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool FlushQueue::FlushAndClose(UniqueHandle file, const GiveUp& giveUp, const QString& path) {
  std::unique_lock lock(mutex_);
  if (!WaitFor(lock, giveUp, [this] { return waiting_.size() < depth_; })) return false;
  waiting_.push_back(Work{file.Release(), true, path});
  changed_.notify_all();
  return true;
}

bool FlushQueue::Flush(HANDLE file, const GiveUp& giveUp) {
  std::unique_lock lock(mutex_);
  if (!WaitFor(lock, giveUp, [this] { return waiting_.size() < depth_; })) return false;
  waiting_.push_back(Work{file, false, {}});
  changed_.notify_all();
  return true;
}

bool FlushQueue::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

FlushQueue::FirstFailure FlushQueue::FailedFile() const {
  std::lock_guard lock(mutex_);
  return firstFailure_;
}

std::optional<bool> FlushQueue::Finish(const GiveUp& giveUp) {
  std::unique_lock lock(mutex_);
  if (!WaitFor(lock, giveUp, [this] { return waiting_.empty() && busy_ == 0; })) return std::nullopt;
  return !failed_;
}

void FlushQueue::Abandon() {
  std::unique_lock lock(mutex_);
  for (const Work& work : waiting_) {
    if (work.close) CloseHandle(work.file);
  }
  waiting_.clear();
  changed_.notify_all();
  changed_.wait(lock, [this] { return busy_ == 0; });
}

void FlushQueue::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and nothing left
    const Work work = waiting_.front();
    waiting_.pop_front();
    ++busy_;
    changed_.notify_all();  // room for one more
    lock.unlock();
    bool ok = FlushFileBuffers(work.file) != 0;
    // Why, taken before the close can overwrite it.
    SystemError error = ok ? SystemError{} : LastSystemError();
    // When a failed flush is followed by a failed close, the flush's error is the one kept.
    if (work.close && CloseHandle(work.file) == 0 && ok) {
      ok = false;
      error = LastSystemError();
    }
    lock.lock();
    --busy_;
    // Only the first failure is recorded; later ones just keep failed_ true.
    if (!ok && !failed_) firstFailure_ = {work.path, error};
    if (!ok) failed_ = true;
    changed_.notify_all();
  }
}

}  // namespace velto
