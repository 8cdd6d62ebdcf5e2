#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/checksums/Sha256.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoveryError.h"
#include "recovery/RecoveryPass.h"

namespace velto {

class RecoveryWriter;

// Reads a split's pieces for its recovery data on a thread of its own while
// the split writes the next ones, sixteen at a time (as many as the MD5
// lanes take side by side), and takes each piece's SHA-256 for the checksum
// list from the same reading. The pieces are still in the page cache, and
// the split mostly waits for the disk meanwhile, so the recovery data costs
// no pass of its own after the last piece.
//
//   RecoveryLane lane(writer, pieceCount);
//   lane.Written(n)      pieces 0..n-1 are written whole
//   lane.BytesRead()     of the pieces, so far (any thread)
//   lane.Finish(giveUp, waiting)  every piece read: the first failure, or Stopped
//   lane.PieceDigests()
class RecoveryLane {
 public:
  RecoveryLane(RecoveryWriter& writer, std::size_t pieceCount);
  ~RecoveryLane();  // stops, and waits for the range in hand
  RecoveryLane(const RecoveryLane&) = delete;
  RecoveryLane& operator=(const RecoveryLane&) = delete;

  void Written(std::size_t pieces);
  // The pieces' bytes read so far, for a progress bar.
  std::uint64_t BytesRead() const { return digests_.bytes.load(std::memory_order_relaxed); }
  // Once every piece is written. Waits until every piece is read, asking
  // giveUp() now and then, and calling `waiting` as often, so that a bar
  // can follow the reading; when giveUp() says so the lane stops and Finish
  // gives Stopped.
  RecoveryError Finish(const std::function<bool()>& giveUp, const std::function<void()>& waiting = {});
  // After Finish: each piece's SHA-256, empty where it could not be taken.
  const std::vector<QString>& PieceDigests() const { return digests_.digests; }

 private:
  // A SHA-256 context per piece of a range, kept from one range to the next.
  struct DigestTap : PieceTap {
    explicit DigestTap(std::size_t count) : digests(count) {}
    void Bytes(std::size_t piece, std::span<const std::byte> bytes) override;
    void End(std::size_t piece) override;
    std::array<Sha256, par2::Md5Lanes::kCount> hashes;
    std::vector<QString> digests;
    std::atomic<std::uint64_t> bytes{0};
  };

  void Serve();
  // The next range once its pieces are written, or nothing left to read.
  bool NextRange(std::unique_lock<std::mutex>& lock, std::size_t& first, std::size_t& count);
  RecoveryError ReadRange(std::size_t first, std::size_t count, const std::function<bool()>& stop);

  RecoveryWriter& writer_;
  const std::size_t count_;
  std::atomic<bool> stopping_{false};  // polled while a range is read
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t written_ = 0;
  std::size_t read_ = 0;
  bool ended_ = false;  // by the thread: all read, failed or stopped
  RecoveryError error_;
  DigestTap digests_;  // by whoever reads the range in hand
  std::thread thread_;  // none when it could not start: Finish reads then
};

}  // namespace velto
