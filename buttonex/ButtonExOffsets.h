#pragma once

#include <algorithm>
#include <cstdint>

namespace velto {

// A position plus a caption or picture offset, as set by the host. The sum
// is kept within 2^24 pixels either way, further than any surface reaches,
// so that an offset of 2147483647 draws nothing visible instead of
// overflowing, and every later sum of positions and sizes stays in range.
inline int OffsetPosition(int position, std::int32_t offset) {
  constexpr std::int64_t kFar = std::int64_t{1} << 24;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{position} + offset, -kFar, kFar));
}

}  // namespace velto
