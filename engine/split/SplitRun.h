#pragma once

#include <QString>

#include "engine/JobObserver.h"
#include "engine/split/SplitPlan.h"

namespace velto {

// One split, as a transaction: the new set is written whole in a staging
// folder beside the earlier set, then swapped in under a journal. A split
// that stops before the swap leaves the earlier set as it was; one that
// completes leaves the new set only. Shows the outcome's box and returns the
// split's result ("True", "False" or empty).
QString RunSplit(const SplitPlan& plan, JobObserver& observer);

}  // namespace velto
