#pragma once
#include <QString>
#include <cstdint>
struct JobProgress {
  enum class Kind { Split, Join };
  Kind kind = Kind::Split;
  QString fileName;            // "report.doc"
  int disk = 0;                // the piece in hand, from 1
  int diskCount = 0;           // 0 when not known (a join)
  std::int64_t bytesDone = 0;
  std::int64_t bytesTotal = 0;
};
class JobObserver {
 public:
  virtual ~JobObserver() = default;
  virtual void Progress(const JobProgress&) {}
  virtual bool CancelRequested() const { return false; }
};
