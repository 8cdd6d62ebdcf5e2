#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace velto {

// Piece sizes as a person types them on the command line.

// "1457644", "64K", "700M", "1G" (1024-based), "floppy" (the default size) or "cd" in bytes;
// nothing for any other text or a size outside 1 to 2147483647, the sizes
// the engine takes.
std::optional<std::int32_t> PieceSizeFromText(const QString& text);

}  // namespace velto
