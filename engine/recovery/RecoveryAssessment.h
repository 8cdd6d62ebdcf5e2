#pragma once

#include <QString>
#include <functional>

#include "engine/checksums/VerifyPieces.h"

namespace velto {

// After a check: how many disks the recovery data beside the pieces can
// rebuild, and whether that covers the disks that are not OK. Shared by the
// command line's verify and the window's Check.
struct RecoveryAssessment {
  enum class State { NoRecoveryData, Unusable, Rebuildable, TooMany };
  State state = State::NoRecoveryData;
  QString unusable;        // why recovery data that is there cannot be used
  std::size_t slices = 0;  // disks it can rebuild
  std::size_t bad = 0;     // disks not OK

  // True when there is something to rebuild and the data suffices.
  bool Repairable() const { return state == State::Rebuildable && bad > 0; }
  // "the recovery data can rebuild 2 disks: enough for the 1 disk not OK",
  // "the recovery data cannot be used: ..."; empty without recovery data.
  QString Text() const;
};

// Nothing to say (no recovery data) for a list that was not read, no disks,
// a cancelled check, or when `giveUp` says stop while the data is read.
RecoveryAssessment AssessRecovery(const QString& placeholder, const VerifyResult& result,
                                  std::function<bool()> giveUp);

}  // namespace velto
