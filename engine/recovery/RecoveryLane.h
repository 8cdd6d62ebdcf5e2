#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/CancelToken.h"
#include "engine/base/Worker.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoveryError.h"
#include "recovery/RecoveryPass.h"

namespace velto {

class RecoveryWriter;

// Reads a split's pieces for its recovery data on a thread of its own while
// the split writes the next ones, sixteen at a time (as many as the MD5
// lanes take side by side). The pieces are still in the page cache, and the
// split mostly waits for the disk meanwhile, so the recovery data costs no
// pass of its own after the last piece. The pieces' SHA-256 digests are the
// split's own (taken from its copy's buffers, on another thread): this
// thread, alone in reading every piece, has enough to do.
//
//   RecoveryLane lane(writer, pieceCount, cancel);
//   lane.Written(n)      pieces 0..n-1 are written whole
//   lane.BytesRead()     of the pieces, so far (any thread)
//   lane.Finish(cancel, waiting)  every piece read: the first failure, or Stopped
class RecoveryLane {
 public:
  // `cancel` stops the reading where no thread can be had and the ranges
  // are read on the split's own thread.
  RecoveryLane(RecoveryWriter& writer, std::size_t pieceCount, const CancelToken& cancel);
  ~RecoveryLane();  // stops the range in hand at its next slice
  RecoveryLane(const RecoveryLane&) = delete;
  RecoveryLane& operator=(const RecoveryLane&) = delete;

  void Written(std::size_t pieces);
  // The pieces' bytes read so far, for a progress bar.
  std::uint64_t BytesRead() const { return reading_.bytes.load(std::memory_order_relaxed); }
  // Once every piece is written. Waits until every piece is read, calling
  // `waiting` whenever more was read, so that a bar can follow the reading;
  // a cancel stops the lane, and Finish gives Stopped.
  RecoveryError Finish(const CancelToken& cancel, const std::function<void()>& waiting = {});

 private:
  // Counts the bytes read, for the bar.
  struct ReadingTap : PieceTap {
    explicit ReadingTap(Worker& worker) : worker(worker) {}
    void Bytes(std::size_t piece, std::span<const std::byte> bytes) override;
    void End(std::size_t) override {}
    std::atomic<std::uint64_t> bytes{0};
    Worker& worker;  // told of the reading's progress
  };

  void Hand(std::size_t first, std::size_t count);
  RecoveryError ReadRange(std::size_t first, std::size_t count, const Worker::Stop& stop);

  RecoveryWriter& writer_;
  const std::size_t count_;
  const CancelToken& cancel_;
  std::size_t written_ = 0;  // by the split's thread
  std::size_t handed_ = 0;   // pieces handed to the worker, by the split's thread
  // By the range in hand: the worker has one thread, so they never overlap.
  std::size_t read_ = 0;
  RecoveryError error_;
  Worker worker_;
  ReadingTap reading_;
};

}  // namespace velto
