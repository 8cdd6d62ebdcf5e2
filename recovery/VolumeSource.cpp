/*
 * Serves a volume from bytes in memory: with 100 bytes, a read of 16 at offset 90 gives 10, and an
 * offset at or past the end gives 0 with no error.
 */
#include "recovery/VolumeSource.h"

#include <algorithm>
#include <cstring>

namespace velto {

RecoveryError MemoryVolume::ReadAt(std::uint64_t offset, std::span<std::byte> bytes, std::size_t& got) const {
  got = 0;
  if (offset >= bytes_.size()) return {};
  got = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), bytes_.size() - offset));
  if (got > 0) std::memcpy(bytes.data(), bytes_.data() + offset, got);
  return {};
}

}  // namespace velto
