#pragma once

#include <atomic>
#include <chrono>

#include "cli/StatusOutput.h"
#include "engine/JobObserver.h"
#include "engine/ProgressWording.h"

namespace velto {

// Follows a split, join or verify from the command line: draws its progress
// line and turns Ctrl+C into a cancel request.
class CliObserver final : public JobObserver {
 public:
  // A terminal redrawn after every chunk would spend more than the copy.
  static constexpr std::chrono::milliseconds kRedrawEvery{100};

  CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted);

  void Progress(const JobProgress& progress) override;
  bool CancelRequested() const override;
  void Note(const QString& text) override;

 private:
  using Clock = std::chrono::steady_clock;

  StatusOutput& output_;
  const std::atomic<bool>& interrupted_;
  const Clock::time_point start_ = Clock::now();
  Clock::time_point drawn_{};
  bool drawnOnce_ = false;
};

// The progress window's words on one line:
// "Splitting report.doc: Disk 12 of 737, 45%, 180 MiB of 400 MiB, 45.0 MiB/s, 5 s left".
// Kept within 79 columns, so that the terminal never wraps it and "\r" still
// redraws it: a long name is shortened in the middle, and where even that
// leaves too little of it, the amount, then the speed, then the disk go.
QString ProgressLine(const ProgressWording& words);

}  // namespace velto
