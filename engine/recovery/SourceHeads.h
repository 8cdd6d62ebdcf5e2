#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/files/FileApi.h"
#include "recovery/Checksums.h"

namespace velto {

// The MD5 of the first 16 KiB of every piece a split is about to cut from
// `source` (all of a shorter piece), read from the source before the first
// piece: the recovery set numbers its slices by them, so they are needed
// before any piece's bytes can be added into a recovery slice. A later
// change of the source is caught when the pieces are read for the recovery
// data. Sixteen heads side by side through the MD5 lanes.
enum class HeadsRead { Read, ReadFailed, SourceEnded, Cancelled };
HeadsRead ReadSourceHeads(HANDLE source, std::int64_t pieceSize, std::int64_t length,
                          const std::function<bool()>& giveUp, std::vector<par2::Hash>& heads);

}  // namespace velto
