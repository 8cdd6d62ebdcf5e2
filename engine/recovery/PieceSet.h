#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "recovery/RecoveryError.h"
#include "recovery/RecoverySet.h"

namespace velto {

// The recovery data beside a placeholder's pieces ("NAME.par2" and its
// volumes), with the set's file of each disk.
struct PieceSet {
  RecoverySet set;
  std::vector<std::size_t> fileOf;  // disk k's file at [k - 1]

  enum class Loaded { Yes, Unusable, OtherPieces };
  // Unusable: no set could be read, or it claims a disk longer than every
  // piece there (`error` says why; a stop gives RecoveryError::Stopped()).
  // OtherPieces: a set that describes other files than "NAME Disk 1" to
  // "NAME Disk n", or fewer disks than are there.
  Loaded Load(const QString& placeholderPath, RecoveryError& error, const RecoverySet::StopCheck& stop = {});
};

}  // namespace velto
