#include "engine/checksums/HashThread.h"

#include <system_error>

namespace velto {

HashThread::HashThread() {
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: Start hashes in place.
  }
}

HashThread::~HashThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void HashThread::Run() {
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

void HashThread::Start(const void* data, std::size_t size) {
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

void HashThread::Settle() {
  if (!thread_.joinable()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

QString HashThread::Finish() {
  Settle();
  return hash_.Finish();
}

}  // namespace velto
