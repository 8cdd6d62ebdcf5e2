#pragma once

#include <QString>

#include "engine/base/JobObserver.h"
#include "engine/base/JobReport.h"

namespace velto {

// A join's report: its messages (one box for every outcome) and whether
// the file was joined.
struct JoinReport : JobReport {
  bool joined = false;
};

// Rebuilds targetPath from targetPath + " Disk 1", " Disk 2", ... The target
// is replaced only when the rebuilt file is complete and on the disk.
JoinReport JoinFile(const QString& targetPath);
JoinReport JoinFile(const QString& targetPath, JobObserver& observer);

}  // namespace velto
