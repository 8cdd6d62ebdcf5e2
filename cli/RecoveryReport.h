#pragma once

#include <QString>
#include <atomic>

#include "cli/StatusOutput.h"
#include "engine/checksums/VerifyPieces.h"

namespace velto {

// After verify's disk lines: how many disks the recovery data beside the
// pieces can rebuild, one line on standard error ("the recovery data can
// rebuild 2 disks"), and whether that covers the disks that are not OK.
// Recovery data that is there but cannot be used is named with the reason.
// Nothing without recovery data, or when the check was cancelled (`stop`
// set, before or while the recovery data is read).
void ReportRecovery(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                    const std::atomic<bool>& stop);

}  // namespace velto
