#pragma once

#include "engine/base/JobObserver.h"
#include "engine/base/StageOutcome.h"
#include "engine/join/JoinPlan.h"

namespace velto {

class JoinRebuild;

// How one pass over the disks ended, and the disk that stopped it (one that
// could not be read, or whose bytes are not the listed ones), which the
// recovery data may rebuild for the next pass.
struct JoinPassEnd {
  StageOutcome outcome;
  int badDisk = 0;
};

// One pass of a join: holds the target, writes the disks into a work file
// beside it, checks them as the plan says and puts the result in the
// target's place. A pass that stops takes its work file back and lets go of
// every file before it returns.
JoinPassEnd RunJoinPass(const JoinPlan& plan, JoinRebuild& rebuild, JobObserver& observer);

}  // namespace velto
