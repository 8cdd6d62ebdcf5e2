#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/base/JobObserver.h"

namespace velto {

// A JobObserver that another thread watches and stops: the copying thread
// leaves its latest progress here, and a window reads it when it redraws,
// as often as it likes, without slowing the copy.
class JobRelay : public JobObserver {
 public:
  void Progress(const JobProgress& progress) override;
  bool CancelRequested() const override;

  // From any thread.
  void RequestCancel();
  // Set once a cancel is requested, for work that watches a flag.
  const std::atomic<bool>& CancelFlag() const { return cancel_; }
  // The progress left since the last call, if any.
  std::optional<JobProgress> TakeProgress();
  // The latest progress, left for TakeProgress.
  JobProgress Latest();

 private:
  std::atomic<bool> cancel_ = false;
  std::mutex mutex_;
  JobProgress latest_;
  bool fresh_ = false;
};

}  // namespace velto
