#include "engine/checksums/GatheredHashes.h"

#include <algorithm>
#include <new>

#include "engine/checksums/CopyBufferSize.h"

namespace velto {

bool GatheredHashes::Reserve(std::int64_t bytes) {
  const std::int64_t wanted = std::min<std::int64_t>(bytes, kCopyBufferBytes);
  if (wanted <= size_) return true;
  HandOver();  // what was read so far is hashed before the buffers go
  whole_.Settle();
  size_ = 0;
  for (auto& buffer : buffers_) {
    buffer.reset();
    buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(wanted)]);
    if (!buffer) return false;
  }
  size_ = wanted;
  return true;
}

DWORD GatheredHashes::Room() {
  if (filled_ == size_) HandOver();
  return static_cast<DWORD>(size_ - filled_);
}

void GatheredHashes::Took(DWORD count) {
  piece_.Update(Free(), count);
  filled_ += count;
}

QString GatheredHashes::FinishWhole() {
  HandOver();
  return whole_.Finish();
}

void GatheredHashes::HandOver() {
  if (filled_ == 0) return;
  // Waits until the thread is done with the other buffer, which is filled next.
  whole_.Start(buffers_[current_].get(), static_cast<std::size_t>(filled_));
  current_ ^= 1;
  filled_ = 0;
}

}  // namespace velto
