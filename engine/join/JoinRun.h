#pragma once

#include <QString>

#include "engine/JobObserver.h"

namespace velto {

// The join proper, on a resolved placeholder: plan, then passes over the
// disks until one completes or stops for good (a pass that finds a bad disk
// the recovery data can rebuild is followed by another that takes it from
// there). Shows the outcome's box once nothing of the job is held.
bool JoinPlaceholder(const QString& placeholder, JobObserver& observer);

// The text above the reason when a join fails: "The file could not be
// located or, You did not choose a file".
QString JoinFailedText();

}  // namespace velto
