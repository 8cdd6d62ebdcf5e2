#pragma once

#include "engine/base/FailureText.h"
#include "recovery/RecoveryError.h"

namespace velto {

// A failure of the recovery code as the user reads any other: the file's own
// name, the system's reason where a call failed, what to do where that helps.
Failure RecoveryFailure(const RecoveryError& error, FailedJob job);

}  // namespace velto
