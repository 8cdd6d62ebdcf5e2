#include "engine/base/Worker.h"

#include <algorithm>
#include <system_error>

namespace velto {

Worker::Worker(std::size_t threads, std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {
  for (std::size_t i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // fewer threads, or none: Submit runs the work itself
    }
  }
}

Worker::~Worker() {
  Abandon();
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool Worker::Enqueue(std::unique_ptr<Job> job, const CancelToken* cancel) {
  if (threads_.empty()) return RunHere(std::move(job), cancel);
  {
    // Room now: no need to hear of a cancel (a piece's hand-over, the hot path).
    const std::lock_guard lock(mutex_);
    if (abandoned_) return false;
    if (queue_.size() < depth_) {
      queue_.push_back(std::move(job));
      work_.notify_one();
      return true;
    }
  }
  // Before the lock: a cancel wakes us while holding its own.
  const CancelToken::Listener listener(cancel, *this);
  std::unique_lock lock(mutex_);
  while (!abandoned_ && queue_.size() >= depth_) {
    if (cancel && cancel->Cancelled()) return false;
    changed_.wait(lock);
  }
  if (abandoned_) return false;
  queue_.push_back(std::move(job));
  work_.notify_one();
  return true;
}

bool Worker::RunHere(std::unique_ptr<Job> job, const CancelToken* cancel) {
  {
    const std::lock_guard lock(mutex_);
    if (abandoned_) return false;
    ++running_;
  }
  const std::optional<FileFailure> failure = job->Run(Stop(abandoned_, cancel));
  job.reset();
  const std::lock_guard lock(mutex_);
  --running_;
  Record(failure);
  changed_.notify_all();
  return true;
}

std::optional<bool> Worker::Finish(const CancelToken* cancel, const std::function<void()>& progressed) {
  const CancelToken::Listener listener(cancel, *this);
  std::unique_lock lock(mutex_);
  std::uint64_t seen = progress_;
  while (!Idle()) {
    if (cancel && cancel->Cancelled()) return std::nullopt;
    if (progressed && seen != progress_) {
      seen = progress_;
      lock.unlock();
      progressed();
      lock.lock();
      continue;
    }
    changed_.wait(lock);
  }
  return !failed_;
}

void Worker::Progressed() {
  {
    const std::lock_guard lock(mutex_);
    ++progress_;
  }
  changed_.notify_all();
}

bool Worker::Failed() const {
  const std::lock_guard lock(mutex_);
  return failed_;
}

FileFailure Worker::FirstFailure() const {
  const std::lock_guard lock(mutex_);
  return firstFailure_;
}

void Worker::Abandon() {
  std::deque<std::unique_ptr<Job>> dropped;
  {
    std::unique_lock lock(mutex_);
    abandoned_ = true;
    dropped.swap(queue_);
    changed_.notify_all();  // a caller waiting for room gives up
    changed_.wait(lock, [this] { return running_ == 0; });
  }
  // `dropped` goes here, out of the lock: what the jobs held is released.
}

void Worker::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (queue_.empty()) return;  // closing, and nothing left
    std::unique_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    changed_.notify_all();  // room for one more
    lock.unlock();
    const std::optional<FileFailure> failure = job->Run(Stop(abandoned_, nullptr));
    job.reset();  // what it owned is released before it counts as ended
    lock.lock();
    --running_;
    Record(failure);
    changed_.notify_all();
  }
}

void Worker::Wake() {
  // Taken and let go, so that a waiter between its check and its wait
  // cannot miss the notification.
  { const std::lock_guard lock(mutex_); }
  changed_.notify_all();
}

void Worker::Record(const std::optional<FileFailure>& failure) {
  if (!failure || failed_) return;
  failed_ = true;
  firstFailure_ = *failure;
}

}  // namespace velto
