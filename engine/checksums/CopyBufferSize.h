#pragma once

#include <cstdint>

namespace velto {

// Data is copied through buffers of at most this many bytes, whatever the
// piece size: a 1 GiB piece must not need 1 GiB of memory.
constexpr std::int32_t kCopyBufferBytes = 4 * 1024 * 1024;

}  // namespace velto
