#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/StageOutcome.h"
#include "engine/checksums/JoinChecks.h"

namespace velto {

class JoinRebuild;

// What one join takes and how, decided before anything is written.
struct JoinPlan {
  enum class Kind {
    Unchecked,   // no checksum list: the pieces from Disk 1 up to the first gap
    Checked,     // exactly the listed pieces, each checked against the list
    Rebuilding,  // checked, with some disks taken from the recovery data
  };
  Kind kind = Kind::Unchecked;
  QString placeholder;
  int diskCount = 0;
  std::int64_t bytesTotal = 0;  // for the progress bar
  JoinChecks checks;            // loaded unless Unchecked
  QString preCheck;             // Checked: why the listed pieces are not all fit to join
};

// Finishes a swap an earlier split left, then plans from the checksum list
// beside the placeholder, or from the pieces there when there is none.
StageOutcome PlanJoin(const QString& placeholder, JoinPlan& plan);

// A checked plan whose pre-check failed becomes a rebuilding one when the
// recovery data can rebuild the missing and wrong-size disks; otherwise the
// join is refused with the pre-check's text or the recovery data's.
StageOutcome PlanRebuilding(JoinPlan& plan, JoinRebuild& rebuild);

// A disk found bad while joining: the plan takes it from the recovery data
// (Done: the join starts again), or the outcome to report instead of
// `found`. A disk already taken from there and bad again means another
// piece taken as sound is not: the pieces are checked against the recovery
// data to find it.
StageOutcome TakeFromRecoveryData(JoinPlan& plan, JoinRebuild& rebuild, int disk, const StageOutcome& found);

}  // namespace velto
