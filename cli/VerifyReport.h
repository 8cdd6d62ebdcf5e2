#pragma once

#include <QString>

#include "cli/StatusOutput.h"
#include "engine/check/SetVerification.h"

namespace velto {

// Prints the engine's check of a placeholder's pieces: "NAME Disk k: OK"
// (MISSING, WRONG SIZE, DAMAGED, UNREADABLE, UNCHECKED) to standard output for
// each disk, the name written as sha256sum writes it, and why it fails (and
// why a disk could not be read) on standard error. Returns the exit status: 0
// when every disk is OK and together they are the file that was split.

int ReportVerify(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                 const StatusOutput::Sink& out);

}  // namespace velto
