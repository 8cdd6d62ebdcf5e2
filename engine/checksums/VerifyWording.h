#pragma once

#include <QString>

#include "engine/checksums/VerifyPieces.h"

namespace velto {

// The words of a check's outcome, shared by the command line's verify (one
// line each, on standard error) and the window's Check (one box).

// "1 of 10 disks is not OK", "2 of 10 disks are not OK".
QString NotOkText(int bad, int disks);

// Why the pieces of `placeholder` could not be checked at all: no list, or
// one that cannot be read. Empty when the list was read.
QString UncheckableText(const QString& placeholder, const VerifyResult& result);

// "no disks to check", "The check was cancelled.", the count of disks not
// OK, or that the disks together differ from the file: empty when every disk
// passed and the whole matches. For a list that was read.
QString NotPassedText(const VerifyResult& result);

}  // namespace velto
