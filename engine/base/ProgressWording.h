#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

#include "engine/base/JobObserver.h"

namespace velto {

// The words a running split, join or verify is told in, made once from the
// engine's figures so that the window and the command line say the same
// thing. Each front end lays the parts out its own way.
struct ProgressWording {
  // Before this, one chunk's timing would make a wild speed.
  static constexpr std::chrono::milliseconds kSpeedAfter{500};
  // Before this, the speed still moves too much to promise a time.
  static constexpr std::chrono::milliseconds kTimeLeftAfter{3000};

  QString verb;      // "Splitting", "Joining", "Verifying"
  QString fileName;  // "report.doc"
  QString disk;      // "Disk 12 of 737"; "Disk 12" when the count is not known
  QString percent;   // "45%"; empty when there is no total
  QString amount;    // "180 MiB of 400 MiB"; "180 MiB" when there is no total
  QString speed;     // "45.6 MiB/s"; empty at first
  QString timeLeft;  // "2 min 5 s left"; empty at first and when there is no total

  // "Splitting report.doc"
  QString Action() const { return verb + u' ' + fileName; }
};

// `elapsed` is the time since the job started; the speed is the average
// over all of it, which settles rather than jumps when a flush stalls.
ProgressWording WordProgress(const JobProgress& progress, std::chrono::milliseconds elapsed);

// "0 bytes", "1 byte", "1023 bytes", "1.5 KiB", "45.6 MiB", "180 MiB", "8.0 EiB":
// 1024-based, as the piece sizes are, one decimal below 100 under the user's
// separator, rounded down so that a job never looks further on than it is.
QString ReadableSize(std::int64_t bytes);

// "0 s", "59 s", "1 min 0 s", "59 min 59 s", "1 h 0 min", "100 h 5 min".
QString ReadableDuration(std::chrono::seconds duration);

}  // namespace velto
