/*
 * Has the engine judge the recovery data beside the pieces, polling `stop` to cancel.
 */
#include "cli/RecoveryReport.h"

#include "engine/recovery/RecoveryAssessment.h"

namespace velto {

void ReportRecovery(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                    const std::atomic<bool>& stop) {
  const RecoveryAssessment assessment = AssessRecovery(placeholder, result, [&stop] { return stop.load(); });
  // An empty text means nothing to say, and nothing is printed.
  if (const QString text = assessment.Text(); !text.isEmpty()) errors.Message(text);
}

}  // namespace velto
