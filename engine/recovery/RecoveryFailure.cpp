#include "engine/recovery/RecoveryFailure.h"

#include <QCoreApplication>

#include "engine/recovery/RecoveryPaths.h"

namespace velto {

namespace {

// The recovery library's sentence in the user's language, its blanks filled
// in one pass after translation: a name read from the recovery data ("a%2")
// is never taken for a blank.
QString DataReason(const RecoveryError& error) {
  if (error.wording == nullptr) return QString::fromStdString(error.reason);
  const QString wording = QCoreApplication::translate("velto::RecoveryError", error.wording);
  QString reason;
  for (qsizetype i = 0; i < wording.size(); ++i) {
    const bool blank = wording[i] == u'%' && i + 1 < wording.size() && wording[i + 1] >= u'1' && wording[i + 1] <= u'9';
    const auto which = blank ? static_cast<std::size_t>(wording[i + 1].unicode() - u'1') : error.fills.size();
    if (which < error.fills.size()) {
      reason += QString::fromStdString(error.fills[which]);
      ++i;
    } else {
      reason += wording[i];
    }
  }
  return reason;
}

}  // namespace

Failure RecoveryFailure(const RecoveryError& error, FailedJob job) {
  if (!error.failed()) return {};
  const QString path = FromPosixName(error.path);
  if (error.systemError != 0) {
    SystemError system;
    system.number = error.systemError;
    return FailureOf(path, system, job);
  }
  // The data is at fault: its own sentence.
  QString reason = DataReason(error);
  if (!path.isEmpty()) {
    reason = QCoreApplication::translate("velto::RecoveryFailure", "%1: %2").arg(DisplayName(path), reason);
  }
  return FailureSaying(reason);
}

}  // namespace velto
