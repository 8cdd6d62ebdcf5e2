#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/CancelToken.h"

namespace velto {

// What a split or join tells whoever watches it, and how it learns that it
// should stop. The engine calls both from the thread that copies.

struct JobProgress {
  enum class Kind { Split, Join, Verify };
  Kind kind = Kind::Split;
  QString fileName;            // "report.doc"
  int disk = 0;                // the piece in hand, from 1
  int diskCount = 0;           // 0 when not known (a join without a checksum list)
  std::int64_t bytesDone = 0;
  std::int64_t bytesTotal = 0;
};

class JobObserver {
 public:
  JobObserver() : cancellation_([this] { return CancelRequested(); }) {}
  virtual ~JobObserver() = default;
  JobObserver(const JobObserver&) = delete;
  JobObserver& operator=(const JobObserver&) = delete;
  // After every chunk copied; keep it cheap.
  virtual void Progress(const JobProgress&) {}
  // Polled at every chunk boundary: true stops the job, which then takes
  // back what it wrote.
  virtual bool CancelRequested() const { return false; }
  // Something done on the user's behalf that is worth a line where there
  // are lines ("The earlier pieces of report.doc were deleted to make
  // room."); a window that asked first says nothing more.
  virtual void Note(const QString&) {}

  // What the job's waits for its threads listen to: an observer told of a
  // cancel by another thread cancels it, which wakes them at once; it also
  // asks CancelRequested, whenever a wait begins or wakes.
  CancelToken& Cancellation() { return cancellation_; }

 private:
  CancelToken cancellation_;
};

}  // namespace velto
