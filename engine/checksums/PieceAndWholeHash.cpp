#include "engine/checksums/PieceAndWholeHash.h"

#include <system_error>

namespace velto {

PieceAndWholeHash::HashThread::HashThread() {
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: Start hashes in place.
  }
}

PieceAndWholeHash::HashThread::~HashThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PieceAndWholeHash::HashThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    hash_.Update(data_, size_);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

void PieceAndWholeHash::HashThread::Start(const void* data, std::size_t size) {
  if (!thread_.joinable()) {
    hash_.Update(data, size);
    return;
  }
  Settle();
  {
    std::lock_guard lock(mutex_);
    data_ = data;
    size_ = size;
    busy_ = true;
  }
  changed_.notify_all();
}

void PieceAndWholeHash::HashThread::Settle() {
  if (!thread_.joinable()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

QString PieceAndWholeHash::HashThread::Finish() {
  Settle();
  return hash_.Finish();
}

void PieceAndWholeHash::Start(const void* data, std::size_t size) {
  piece_.Start(data, size);
  whole_.Start(data, size);
}

void PieceAndWholeHash::Settle() {
  piece_.Settle();
  whole_.Settle();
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
