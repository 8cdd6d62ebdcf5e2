#pragma once

#include <QString>

#include "engine/base/JobObserver.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"

namespace velto {

// The join proper, on a resolved placeholder: plan, then passes over the
// disks until one completes or stops for good (a pass that finds a bad disk
// the recovery data can rebuild is followed by another that takes it from
// there). Reports the outcome once nothing of the job is held.
JoinReport JoinPlaceholder(const QString& placeholder, JobObserver& observer);

// The text above the reason when a join fails: "The file could not be
// located or, You did not choose a file".
QString JoinFailedText();

}  // namespace velto
