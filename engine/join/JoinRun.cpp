#include "engine/join/JoinRun.h"

#include <QCoreApplication>

#include "engine/FailureText.h"
#include "engine/join/JoinPass.h"
#include "engine/join/JoinPlan.h"
#include "engine/recovery/JoinRebuild.h"
#include "platform/dialogs/MsgBox.h"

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

bool Report(const StageOutcome& outcome, const JoinRebuild* rebuild) {
  switch (outcome.kind) {
    case StageOutcome::Kind::Done:
      MsgBox(QCoreApplication::translate("velto::JoinFile", "The Files have been successfully joined."), vbInformation);
      if (rebuild && !rebuild->ReportText().isEmpty()) MsgBox(rebuild->ReportText(), vbInformation);
      return true;
    case StageOutcome::Kind::Failed:
      MsgBox(WithFailure(JoinFailedText(), outcome.failure), vbExclamation);
      return false;
    case StageOutcome::Kind::Cancelled:
      MsgBox(QCoreApplication::translate("velto::JoinFile", "The join was cancelled; nothing was kept."), vbInformation);
      return false;
    case StageOutcome::Kind::SourceChanged:
    case StageOutcome::Kind::Refused: MsgBox(outcome.refusal, vbExclamation); return false;
  }
  return false;
}

}  // namespace

// Made when asked, so that it is said in the user's language.
QString JoinFailedText() {
  return QCoreApplication::translate("velto::JoinFile", "The file could not be located or, ") + QStringLiteral("\r\n") +
         QCoreApplication::translate("velto::JoinFile", "You did not choose a file");
}

bool JoinPlaceholder(const QString& placeholder, JobObserver& observer) {
  JoinPlan plan;
  if (const StageOutcome planned = PlanJoin(placeholder, plan); !planned.done()) return Report(planned, nullptr);
  JoinRebuild rebuild(placeholder, plan.diskCount);
  rebuild.SetGiveUp([&observer] { return observer.CancelRequested(); });
  StageOutcome outcome = PlanRebuilding(plan, rebuild);
  if (outcome.done()) outcome = JoinPasses(plan, rebuild, observer);
  return Report(outcome, &rebuild);
}

}  // namespace velto
