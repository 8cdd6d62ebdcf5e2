#include "engine/checksums/HashedBuffers.h"

#include <algorithm>
#include <new>

namespace velto {

bool HashedBuffers::Reserve(std::int64_t bytes) {
  const std::int64_t wanted = std::min<std::int64_t>(bytes, kCopyBufferBytes);
  if (wanted <= size_) return true;
  // Regrowing frees the old buffers: the hashing of either must be over.
  hash_.Settle();
  size_ = 0;
  for (auto& buffer : buffers_) {
    buffer.reset();
    buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(wanted)]);
    if (!buffer) return false;
  }
  size_ = wanted;
  return true;
}

}  // namespace velto
