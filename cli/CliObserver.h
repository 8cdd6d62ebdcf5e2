#pragma once

#include <atomic>

#include "cli/StatusOutput.h"
#include "engine/JobObserver.h"

namespace velto {

// Follows a split or join from the command line: draws its progress line and
// turns Ctrl+C into a cancel request.
class CliObserver final : public JobObserver {
 public:
  CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted);

  void Progress(const JobProgress& progress) override;
  bool CancelRequested() const override;

 private:
  StatusOutput& output_;
  const std::atomic<bool>& interrupted_;
};

// "Splitting report.doc: disk 12 of 737, 45%"; a join without a checksum
// list, whose disk count is not known, "Joining report.doc: disk 12, 45%";
// a verify "Checking report.doc: disk 3 of 737, 0%". Kept within 79 columns, so
// that the terminal never wraps it and "\r" still redraws it.
QString ProgressLine(const JobProgress& progress);

}  // namespace velto
