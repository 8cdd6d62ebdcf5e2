#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/PieceLayout.h"

namespace velto {

// Refuses, before anything is written, a split that would pass a limit: too
// many pieces, or a name of a file it writes (a piece, the list, the
// recovery files, the staging folder and the swap journal) longer than the
// target folder's file system takes. The text to show, or empty when the
// split fits.
QString SplitLimitRefusal(const PieceLayout& layout, std::int64_t pieces, int recoveryCount = 0);

}  // namespace velto
