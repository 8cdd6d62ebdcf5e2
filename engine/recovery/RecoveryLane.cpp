#include "engine/recovery/RecoveryLane.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "common/Verify.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoveryWriter.h"

namespace velto {

namespace {

constexpr std::size_t kRange = par2::Md5Lanes::kCount;
// The bar hears of the reading this often: often enough to move smoothly,
// seldom enough that the split's thread is not woken for every slice.
constexpr std::uint64_t kProgressStep = 4 * 1024 * 1024;

std::size_t RangesOf(std::size_t pieces) { return pieces / kRange + 1; }

}  // namespace

void RecoveryLane::ReadingTap::Bytes(std::size_t, std::span<const std::byte> bytes) {
  const std::uint64_t before = this->bytes.fetch_add(bytes.size(), std::memory_order_relaxed);
  if (before / kProgressStep != (before + bytes.size()) / kProgressStep) worker.Progressed();
}

// One thread, and room for every range: Written never waits.
RecoveryLane::RecoveryLane(RecoveryWriter& writer, std::size_t pieceCount, const CancelToken& cancel)
    : writer_(writer), count_(pieceCount), cancel_(cancel), worker_(1, RangesOf(pieceCount)),
      reading_(worker_) {}

// The ranges use the writer and the digests.
RecoveryLane::~RecoveryLane() { worker_.Abandon(); }

void RecoveryLane::Written(std::size_t pieces) {
  written_ = std::max(written_, std::min(pieces, count_));
  while (handed_ < count_ && written_ >= std::min(handed_ + kRange, count_)) {
    const std::size_t count = std::min(kRange, count_ - handed_);
    Hand(handed_, count);
    handed_ += count;
  }
}

void RecoveryLane::Hand(std::size_t first, std::size_t count) {
  // Refused only once abandoned: Finish then says Stopped.
  worker_.Submit(
      [this, first, count](const Worker::Stop& stop) -> std::optional<FileFailure> {
        if (error_.failed()) return std::nullopt;  // a range before failed: the rest is not read
        error_ = ReadRange(first, count, stop);
        if (!error_.failed()) read_ += count;
        worker_.Progressed();
        return std::nullopt;
      },
      cancel_);
}

RecoveryError RecoveryLane::ReadRange(std::size_t first, std::size_t count, const Worker::Stop& stop) {
  // Nothing may leave the lane's thread: out of memory is a failure.
  try {
    return writer_.ReadPieces(first, count, [&](std::uint64_t, std::uint64_t) { return !stop.Requested(); },
                              &reading_);
  } catch (const std::bad_alloc&) {
    return RecoveryError::FromErrno({}, ENOMEM);
  }
}

RecoveryError RecoveryLane::Finish(const CancelToken& cancel, const std::function<void()>& waiting) {
  VELTO_VERIFY(written_ == count_);
  if (!worker_.Finish(cancel, waiting)) {
    worker_.Abandon();
    return RecoveryError::Stopped();
  }
  if (error_.failed()) return error_;
  if (read_ < count_) return RecoveryError::Stopped();  // stopped from elsewhere
  return {};
}

}  // namespace velto
