/*
 * Holds the copying thread's latest progress under a mutex, with a fresh mark so that each update
 * is taken once, and a cancel flag that any thread may set.
 */
#include "engine/base/JobRelay.h"

namespace velto {

void JobRelay::Progress(const JobProgress& progress) {
  std::lock_guard lock(mutex_);
  latest_ = progress;
  fresh_ = true;
}

// Relaxed order is enough, since the flag carries no other data with it.
bool JobRelay::CancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

void JobRelay::RequestCancel() {
  cancel_.store(true, std::memory_order_relaxed);
  // Cancelling the token as well wakes the job's waits at once, not at their next poll.
  Cancellation().Cancel();
}

std::optional<JobProgress> JobRelay::TakeProgress() {
  std::lock_guard lock(mutex_);
  if (!fresh_) return std::nullopt;
  fresh_ = false;
  return latest_;
}

JobProgress JobRelay::Latest() {
  std::lock_guard lock(mutex_);
  return latest_;
}

}  // namespace velto
