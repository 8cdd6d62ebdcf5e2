#pragma once

#include <QString>

#include "engine/base/JobObserver.h"
#include "engine/base/JobReport.h"
#include "engine/check/SetVerification.h"

namespace velto {

// The window's Check: the set named in the name box checked against its
// checksum list, and what its recovery data can rebuild, said in one box in
// the command line's words. Runs on the job thread.
struct SetCheckOutcome {
  QString placeholder;
  QString text;             // the box's text
  bool repairable = false;  // disks are not OK and the recovery data rebuilds them
  JobReport report;         // the one box
};

// Checks; the outcome for the window, with the box it shows.
SetCheckOutcome CheckSet(const QString& path, JobObserver& observer);

// The box's text: "All 1474 disks are OK.", or the disks not OK by number
// and what the recovery data can rebuild.
QString SetCheckText(const QString& placeholder, const VerifyResult& result, const RecoveryAssessment& recovery);

}  // namespace velto
