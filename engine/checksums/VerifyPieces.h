#pragma once

#include <QString>
#include <vector>

#include "engine/base/JobObserver.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/ListedPieces.h"

namespace velto {

// Checks the pieces of a placeholder against its checksum list without
// joining them: each piece is read once, through the buffers of a join
// (GatheredHashes), and only read.

struct VerifyResult {
  enum class Whole { Matches, Differs, Unchecked };

  LoadedChecksumList::State list = LoadedChecksumList::State::Absent;
  std::vector<DiskStatus> disks;  // disk k at [k - 1]; empty unless the list is Present
  // Why an Unreadable disk could not be read ("report.doc Disk 4:
  // Input/output error."), at the same place; empty for the others.
  std::vector<QString> reasons;
  // The pieces joined in order against the list's whole-file line; checked
  // only when every disk was read.
  Whole whole = Whole::Unchecked;
  bool cancelled = false;

  // A present list, every disk OK and the whole as listed.
  bool AllGood() const;
};

// Progress goes to `observer` (when given) as the pieces are read; a cancel
// it requests stops the reading, and the disks not yet read are Unchecked.
VerifyResult VerifyPieces(const QString& placeholderPath, JobObserver* observer = nullptr);

}  // namespace velto
