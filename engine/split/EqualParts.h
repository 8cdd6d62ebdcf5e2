#pragma once

#include <cstdint>
#include <optional>

namespace velto {

// The piece size that cuts `length` bytes into exactly `parts` pieces: the
// smallest such size, so the last piece is the shortest. Nothing when no
// size gives that count (10 bytes cannot be 6 pieces: 2 gives 5, 1 gives
// 10), or for a count below 1 or above the bytes there are.
std::optional<std::int64_t> EqualPartSize(std::int64_t length, std::int64_t parts);

}  // namespace velto
