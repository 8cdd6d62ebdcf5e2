#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace velto {

// Piece sizes as a person types them on the command line.

// "1457644", "64K", "700M", "1G" (1024-based), "floppy" (the default size),
// "cd" or a preset's word ("fat32", "dvd", ...) in bytes; nothing for any
// other text or a size outside 1 to kLargestPieceSize.
std::optional<std::int64_t> PieceSizeFromText(const QString& text);

}  // namespace velto
