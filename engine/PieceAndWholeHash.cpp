/*
 * Feeds each buffer into two running hashes, one for the current piece and one for the whole, on a
 * helper thread, so hashing overlaps the caller's reading. Start waits for the previous buffer and
 * then hands over only a pointer, so the bytes must stay unchanged until the next Start, Settle or
 * Finish call. Without a thread, Start hashes in place.
 */
#include "engine/PieceAndWholeHash.h"

#include <system_error>

namespace velto {

PieceAndWholeHash::PieceAndWholeHash() {
  try {
    helper_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: Start hashes in place.
  }
}

PieceAndWholeHash::~PieceAndWholeHash() {
  if (!helper_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  helper_.join();
}

void PieceAndWholeHash::Hash(const void* data, std::size_t size) {
  piece_.Update(data, size);
  whole_.Update(data, size);
}

void PieceAndWholeHash::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (busy_) {
      lock.unlock();
      Hash(data_, size_);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    } else {
      return;
    }
  }
}

void PieceAndWholeHash::Start(const void* data, std::size_t size) {
  if (!helper_.joinable()) {
    Hash(data, size);
    return;
  }
  // At most one buffer is in flight, so the previous one must be hashed before data_ is replaced.
  Settle();
  {
    std::lock_guard lock(mutex_);
    data_ = data;
    size_ = size;
    busy_ = true;
  }
  changed_.notify_all();
}

void PieceAndWholeHash::Settle() {
  if (!helper_.joinable()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

QString PieceAndWholeHash::FinishPiece() {
  Settle();
  return piece_.Finish();
}

QString PieceAndWholeHash::FinishWhole() {
  Settle();
  return whole_.Finish();
}

}  // namespace velto
