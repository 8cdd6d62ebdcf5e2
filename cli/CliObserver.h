#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "cli/StatusOutput.h"
#include "engine/split/SplitFile.h"

namespace velto {

// Follows a split, join or verify from the command line: draws its progress
// line and turns Ctrl+C into a cancel request. The line is redrawn at most
// every kRedrawEvery from the job's reports, and at least every
// kRefreshEvery from a thread of its own, so that the last report is never
// left undrawn and the speed and time left go on while the job is silent.
class CliObserver final : public JobObserver {
 public:
  // A terminal redrawn after every chunk would spend more than the copy.
  static constexpr std::chrono::milliseconds kRedrawEvery{100};
  static constexpr std::chrono::milliseconds kRefreshEvery{1000};

  // `sourceLength`: a split's file length, which tells its two readings
  // apart when the recovery data is computed from the pieces on disk.
  CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted, std::int64_t sourceLength = 0);
  ~CliObserver() override;
  CliObserver(const CliObserver&) = delete;
  CliObserver& operator=(const CliObserver&) = delete;

  void Progress(const JobProgress& progress) override;
  bool CancelRequested() const override;
  void Note(const QString& text) override;

 private:
  using Clock = std::chrono::steady_clock;

  void Refresh();
  void DrawLocked(Clock::time_point now);

  StatusOutput& output_;
  const std::atomic<bool>& interrupted_;
  const std::int64_t sourceLength_;
  const Clock::time_point start_ = Clock::now();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<JobProgress> latest_;
  bool undrawn_ = false;
  bool stopping_ = false;
  Clock::time_point drawn_{};
  std::optional<Clock::time_point> secondReading_;  // when it began
  std::thread refresher_;
};

// The words of a split whose recovery data is computed in a second reading
// of the pieces: the engine counts both readings as one job of twice the
// file's length ("1.8 GiB of 2.0 GiB" for a 1 GiB file). Each reading is
// told by its own bytes of the file, "Disk 4 of 4, 45%, 940 MiB of 1.0 GiB"
// and then "recovery, 75%, 512 MiB of 1.0 GiB", with the speed of that
// reading; the percentage and the time left are of the whole job.
// `inReading` is the time since the current reading began.
ProgressWording WordReadings(const JobProgress& progress, std::int64_t sourceLength, std::chrono::milliseconds elapsed,
                             std::chrono::milliseconds inReading);

// The progress window's words on one line:
// "Splitting report.doc: Disk 12 of 737, 45%, 180 MiB of 400 MiB, 45.0 MiB/s, 5 s left".
// Kept within 79 columns, so that the terminal never wraps it and "\r" still
// redraws it: a long name is shortened in the middle, and where even that
// leaves too little of it, the amount, then the speed, then the disk go.
QString ProgressLine(const ProgressWording& words);

}  // namespace velto
