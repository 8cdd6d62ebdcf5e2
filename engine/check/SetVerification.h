#pragma once

#include <QString>

#include "engine/base/JobObserver.h"
#include "engine/checksums/VerifyPieces.h"
#include "engine/checksums/VerifyWording.h"
#include "engine/recovery/RecoveryAssessment.h"

namespace velto {

// A check of a set, as the window's Check and the command line's verify
// make it: the set the user named, its disks against the checksum list, and
// what the recovery data beside them can rebuild. Shows nothing; the window
// says it in a box, the command line in lines.
struct SetVerification {
  QString refusal;      // not empty: the set cannot be read, and nothing was
  QString placeholder;  // the set's placeholder
  VerifyResult result;
  RecoveryAssessment recovery;  // nothing to say after a stop
};

// Resolves the set as a join does (the placeholder, a piece or the folder),
// checks it and weighs its recovery data; stops when `observer` asks. Nothing
// of the set is open when it returns.
SetVerification VerifySet(const QString& path, JobObserver& observer);

}  // namespace velto
