#include "engine/recovery/RecoveryFailure.h"

#include "engine/recovery/RecoveryPaths.h"

namespace velto {

Failure RecoveryFailure(const RecoveryError& error, FailedJob job) {
  if (!error.failed()) return {};
  const QString path = FromPosixName(error.path);
  if (error.systemError != 0) {
    SystemError system;
    system.number = error.systemError;
    return FailureOf(path, system, job);
  }
  // The data is at fault: its own sentence.
  QString reason = QString::fromStdString(error.reason);
  if (!path.isEmpty()) reason = DisplayName(path) + QStringLiteral(": ") + reason;
  return FailureSaying(reason);
}

}  // namespace velto
