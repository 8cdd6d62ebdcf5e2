#include "engine/check/SetVerification.h"

#include "engine/check/SetToCheck.h"

namespace velto {

SetVerification VerifySet(const QString& path, JobObserver& observer) {
  SetVerification verification;
  const SetToCheck set = ResolveSetToCheck(path);
  if (!set.refusal.isEmpty()) {
    verification.refusal = set.refusal;
    return verification;
  }
  verification.placeholder = set.placeholder;
  verification.result = VerifyPieces(set.placeholder, &observer);
  // What was checked before a stop is still reported; the recovery data is
  // not read after one.
  verification.recovery = AssessRecovery(set.placeholder, verification.result,
                                         [&observer] { return observer.CancelRequested(); });
  return verification;
}

}  // namespace velto
