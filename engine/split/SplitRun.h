#pragma once

#include <QString>

#include "engine/base/JobObserver.h"
#include "engine/split/SplitFile.h"
#include "engine/split/SplitPlan.h"

namespace velto {

// One split, as a transaction: the new set is written whole in a staging
// folder beside the earlier set, then swapped in under a journal. A split
// that stops before the swap leaves the earlier set as it was; one that
// completes leaves the new set only. The report says the outcome once
// nothing of the job is open.
SplitReport RunSplit(const SplitPlan& plan, JobObserver& observer);

// The text above the reason when a split fails: "Split Files Failed  or
// You did not choose a file".
QString SplitFailedText();

}  // namespace velto
