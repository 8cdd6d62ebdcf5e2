#include "engine/join/JoinPlan.h"

#include <QCoreApplication>

#include "engine/base/FailureText.h"
#include "engine/base/PieceFiles.h"
#include "engine/base/PieceLayout.h"
#include "engine/split/SplitMarker.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/join/JoinHint.h"
#include "engine/join/LaterPieces.h"
#include "engine/recovery/JoinRebuild.h"
#include "engine/split/SwapJournal.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

Failure JoinFailure(const QString& path) { return FailureOf(path, FailedJob::Join); }

StageOutcome Failed(const Failure& failure) { return StageOutcome::Failed(failure, {}); }

StageOutcome PlanChecked(JoinPlan& plan) {
  plan.kind = JoinPlan::Kind::Checked;
  plan.diskCount = plan.checks.DiskCount();
  // Nothing is written while a listed disk is missing or of the wrong size,
  // unless the recovery data beside the pieces rebuilds it.
  plan.preCheck = plan.checks.PreCheck();
  plan.bytesTotal = plan.checks.TotalBytes();
  return StageOutcome::Done();
}

// Consecutive pieces from 1 on. A gap ends the set only when nothing lies
// beyond it: a lost middle disk must not pass for the end of the file.
StageOutcome PlanUnchecked(JoinPlan& plan) {
  plan.kind = JoinPlan::Kind::Unchecked;
  // Pointed at the file that was split, whose pieces are in their folder
  // beside it: the box says where.
  if (!FileExists(PiecePath(plan.placeholder, 1))) {
    return Failed(WithJoinHint(JoinFailure(PiecePath(plan.placeholder, 1)), plan.placeholder));
  }
  int count = 1;
  while (OrdinaryFileExists(PiecePath(plan.placeholder, count + 1))) {
    if (++count > kMostPieces) {
      return Failed(FailureSaying(
          QCoreApplication::translate("velto::JoinFile", "A join takes at most %1 pieces.").arg(kMostPieces)));
    }
  }
  const std::optional<bool> beyond = PiecesBeyond(plan.placeholder, count + 1);
  if (!beyond) return Failed(JoinFailure(plan.placeholder));
  if (*beyond) return StageOutcome::Refused(MissingBeforeLaterText(count + 1));
  plan.diskCount = count;
  // For the progress bar only: each piece is measured again when its turn comes.
  for (int disk = 1; disk <= count; ++disk) plan.bytesTotal += FileLength(PiecePath(plan.placeholder, disk)).value_or(0);
  return StageOutcome::Done();
}

// After the recovery data was found able to rebuild every bad disk.
void TakeRebuilt(JoinPlan& plan, const JoinRebuild& rebuild) {
  plan.kind = JoinPlan::Kind::Rebuilding;
  // A pre-check that found disks to rebuild did not add up the lengths.
  if (rebuild.TotalBytes() > 0) plan.bytesTotal = rebuild.TotalBytes();
}

}  // namespace

StageOutcome PlanJoin(const QString& placeholder, JoinPlan& plan) {
  plan = JoinPlan{};
  plan.placeholder = placeholder;
  // An empty path names no file.
  if (!FileExists(placeholder)) return Failed(JoinFailure(placeholder));
  // A new set whose swap was cut short is put in place first.
  if (const Failure failure = FinishSetSwap(placeholder); !failure.empty()) return Failed(failure);
  // Pieces of a split that did not finish are no whole set.
  if (SplitUnfinished(placeholder)) return StageOutcome::Refused(UnfinishedSplitText(placeholder));
  switch (plan.checks.Load(placeholder)) {
    // A list that is there is followed or refused, never passed over.
    case JoinChecks::State::Malformed: return StageOutcome::Refused(plan.checks.MalformedText());
    case JoinChecks::State::Present: return PlanChecked(plan);
    case JoinChecks::State::Absent: break;
  }
  return PlanUnchecked(plan);
}

StageOutcome PlanRebuilding(JoinPlan& plan, JoinRebuild& rebuild) {
  if (plan.kind != JoinPlan::Kind::Checked || plan.preCheck.isEmpty()) return StageOutcome::Done();
  const QString refusal = PlanRebuild(rebuild, plan.placeholder, plan.diskCount, plan.preCheck);
  if (!refusal.isEmpty()) return StageOutcome::Refused(refusal);
  TakeRebuilt(plan, rebuild);
  return StageOutcome::Done();
}

StageOutcome TakeFromRecoveryData(JoinPlan& plan, JoinRebuild& rebuild, int disk, const StageOutcome& found) {
  if (plan.kind == JoinPlan::Kind::Unchecked || disk <= 0) return found;
  JoinRebuild::Outcome outcome;
  if (!rebuild.IsMarked(disk)) {
    outcome = rebuild.MarkBad({{disk, JoinRebuild::BadDisk::Damaged}});
  } else if (found.kind == StageOutcome::Kind::Refused) {
    outcome = rebuild.MarkDamagedByContents();
  } else {
    return found;  // a rebuilt disk that cannot be read: nothing more to try
  }
  switch (outcome) {
    case JoinRebuild::Outcome::Rebuildable: TakeRebuilt(plan, rebuild); return StageOutcome::Done();
    case JoinRebuild::Outcome::TooMany: return StageOutcome::Refused(rebuild.TooManyText());
    case JoinRebuild::Outcome::NoRecoveryData: break;
  }
  return found;
}

}  // namespace velto
