#include "engine/recovery/RecoveryLane.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <system_error>

#include "common/Verify.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoveryWriter.h"

namespace velto {

namespace {

constexpr std::size_t kRange = par2::Md5Lanes::kCount;
// How often a wait asks whether to give up: well within a cancel's 100 ms.
constexpr std::chrono::milliseconds kGiveUpPoll(20);

}  // namespace

void RecoveryLane::DigestTap::Bytes(std::size_t piece, std::span<const std::byte> bytes) {
  hashes[piece % hashes.size()].Update(bytes.data(), bytes.size());
  this->bytes.fetch_add(bytes.size(), std::memory_order_relaxed);
}

void RecoveryLane::DigestTap::End(std::size_t piece) { digests[piece] = hashes[piece % hashes.size()].Finish(); }

RecoveryLane::RecoveryLane(RecoveryWriter& writer, std::size_t pieceCount)
    : writer_(writer), count_(pieceCount), digests_(pieceCount) {
  try {
    thread_ = std::thread([this] { Serve(); });
  } catch (const std::system_error&) {
    // No thread to spare: Finish reads every piece itself.
  }
}

RecoveryLane::~RecoveryLane() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RecoveryLane::Written(std::size_t pieces) {
  {
    const std::lock_guard lock(mutex_);
    written_ = std::max(written_, std::min(pieces, count_));
  }
  changed_.notify_all();
}

bool RecoveryLane::NextRange(std::unique_lock<std::mutex>& lock, std::size_t& first, std::size_t& count) {
  changed_.wait(lock, [&] { return stopping_ || read_ == count_ || written_ >= std::min(read_ + kRange, count_); });
  if (stopping_ || read_ == count_) return false;
  first = read_;
  count = std::min(kRange, count_ - read_);
  return true;
}

RecoveryError RecoveryLane::ReadRange(std::size_t first, std::size_t count, const std::function<bool()>& stop) {
  // Nothing may leave the lane's thread: out of memory is a failure.
  try {
    return writer_.ReadPieces(first, count, [&](std::uint64_t, std::uint64_t) { return !stop(); }, &digests_);
  } catch (const std::bad_alloc&) {
    return RecoveryError::FromErrno({}, ENOMEM);
  }
}

void RecoveryLane::Serve() {
  std::unique_lock lock(mutex_);
  std::size_t first = 0;
  std::size_t count = 0;
  while (NextRange(lock, first, count)) {
    lock.unlock();
    const RecoveryError error = ReadRange(first, count, [this] { return stopping_.load(); });
    lock.lock();
    if (error.failed()) {
      error_ = error;
      break;
    }
    read_ += count;
  }
  ended_ = true;
  changed_.notify_all();
}

RecoveryError RecoveryLane::Finish(const std::function<bool()>& giveUp, const std::function<void()>& waiting) {
  std::unique_lock lock(mutex_);
  VELTO_VERIFY(written_ == count_);
  if (!thread_.joinable()) {
    for (; read_ < count_; read_ += std::min(kRange, count_ - read_)) {
      if (auto error = ReadRange(read_, std::min(kRange, count_ - read_), giveUp); error.failed()) return error;
    }
    return {};
  }
  while (!changed_.wait_for(lock, kGiveUpPoll, [this] { return ended_; })) {
    if (waiting) {
      lock.unlock();
      waiting();
      lock.lock();
    }
    if (giveUp()) {
      stopping_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return ended_; });
      return RecoveryError::Stopped();
    }
  }
  if (error_.failed()) return error_;
  if (read_ < count_) return RecoveryError::Stopped();  // stopped from elsewhere
  return {};
}

}  // namespace velto
