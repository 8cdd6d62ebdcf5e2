#pragma once

#include <QString>
#include <cstdint>

#include "engine/PieceLayout.h"

namespace velto {

// Refuses, before anything is written, a split that would pass a limit: too
// many pieces, or a name of its (piece, list or marker) longer than the
// target folder's file system takes. The text to show, or empty when the
// split fits.
QString SplitLimitRefusal(const PieceLayout& layout, std::int64_t pieces);

}  // namespace velto
