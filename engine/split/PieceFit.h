#pragma once

#include <QString>

#include "engine/base/FailureText.h"
#include "engine/split/SplitPlan.h"
#include "platform/files/SystemReason.h"

namespace velto {

// Pieces that the target folder's file system cannot hold, refused before
// anything is written: on FAT a piece of 4 GiB or more (files there stop at
// 4 GiB - 1 bytes), anywhere a piece larger than all the free space. The text
// to show, or empty when they fit or it cannot be told (the writes then say
// what fails).
QString PieceFitRefusal(const SplitPlan& plan);

// The largest file FAT holds.
inline constexpr std::int64_t kLargestFatFile = (std::int64_t{1} << 32) - 1;

// The failure to make the set's folder, with `advice` (where else the pieces
// can go) in place of the system's when the place refuses new folders: no
// permission, a read-only disk, no such folder.
Failure WithFolderAdvice(const QString& folder, const SystemError& error, const QString& advice);

}  // namespace velto
