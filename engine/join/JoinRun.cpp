#include "engine/join/JoinRun.h"

#include <QCoreApplication>

#include "engine/base/FailureText.h"
#include "engine/join/JoinPass.h"
#include "engine/join/JoinPlan.h"
#include "engine/recovery/JoinRebuild.h"

namespace velto {

namespace {

// Each pass that does not complete marks one disk more, so this ends.
StageOutcome JoinPasses(JoinPlan& plan, JoinRebuild& rebuild, JobObserver& observer) {
  for (;;) {
    const JoinPassEnd end = RunJoinPass(plan, rebuild, observer);
    if (end.outcome.done() || end.badDisk == 0) return end.outcome;
    const StageOutcome next = TakeFromRecoveryData(plan, rebuild, end.badDisk, end.outcome);
    if (!next.done()) return next;
  }
}

// `rebuilt`: what the recovery data rebuilt, said after a join that completes.
JoinReport Report(const StageOutcome& outcome, const QString& rebuilt) {
  JoinReport report;
  switch (outcome.kind) {
    case StageOutcome::Kind::Done:
      report.Inform(QCoreApplication::translate("velto::JoinFile", "The Files have been successfully joined."));
      if (!rebuilt.isEmpty()) report.Inform(rebuilt);
      report.joined = true;
      break;
    case StageOutcome::Kind::Failed: report.Warn(JoinFailedText(), outcome.failure); break;
    case StageOutcome::Kind::Cancelled:
      report.Inform(QCoreApplication::translate("velto::JoinFile", "The join was cancelled; nothing was kept."));
      break;
    case StageOutcome::Kind::SourceChanged:
    case StageOutcome::Kind::Refused:
    case StageOutcome::Kind::Question: report.Warn(outcome.refusal); break;
  }
  return report;
}

}  // namespace

// Made when asked, so that it is said in the user's language.
QString JoinFailedText() {
  return QCoreApplication::translate("velto::JoinFile", "The file could not be located or, ") + QStringLiteral("\r\n") +
         QCoreApplication::translate("velto::JoinFile", "You did not choose a file");
}

JoinReport JoinPlaceholder(const QString& placeholder, JobObserver& observer) {
  StageOutcome outcome;
  QString rebuilt;
  {
    JoinPlan plan;
    if (const StageOutcome planned = PlanJoin(placeholder, plan); !planned.done()) return Report(planned, {});
    JoinRebuild rebuild(placeholder, plan.diskCount);
    rebuild.SetGiveUp([&observer] { return observer.CancelRequested(); });
    outcome = PlanRebuilding(plan, rebuild);
    if (outcome.done()) outcome = JoinPasses(plan, rebuild, observer);
    rebuilt = rebuild.ReportText();
  }
  // The plan and the rebuild have let go of the pieces and the recovery data.
  return Report(outcome, rebuilt);
}

}  // namespace velto
