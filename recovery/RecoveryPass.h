#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "recovery/CacheLineAllocator.h"
#include "recovery/Checksums.h"
#include "recovery/Gf16.h"
#include "recovery/Gf16Region.h"
#include "recovery/RecoveryError.h"

namespace velto {

// How far the reading of the pieces has come, reported on the thread that
// asked for the recovery data, about every chunk; false stops the work,
// which then fails with RecoveryError::Stopped().
using RecoveryProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Work over the pieces shared between the caller's thread and one more:
// the pieces are independent files, and the recovery sums are sums, so each
// thread adds up its own and they are added together at the end.
class SharedPass {
 public:
  static constexpr std::size_t kMostWorkers = 2;

  SharedPass(std::uint64_t total, RecoveryProgress progress);

  // The threads this processor can give, at most `wanted`.
  static std::size_t Workers(std::size_t wanted);
  // Runs body(worker) for every worker in 0..workers-1, worker 0 on the
  // calling thread. The first failure, or Stopped.
  RecoveryError Run(std::size_t workers, const std::function<RecoveryError(std::size_t worker)>& body);
  // A worker's chunk is done: counts its bytes and, on the calling thread,
  // reports. False when the pass is to end (stopped, or another failed).
  bool Advance(std::size_t worker, std::uint64_t bytes);

 private:
  bool Report();

  const std::uint64_t total_;
  const RecoveryProgress progress_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<bool> ending_{false};
  bool stopped_ = false;  // by the progress, on the calling thread
};

// Sees every piece's bytes as a pass reads them, in order within each
// piece, on the reading thread: for other digests taken from the same
// reading. Pieces are named by their number in the set.
class PieceTap {
 public:
  virtual ~PieceTap() = default;
  virtual void Bytes(std::size_t piece, std::span<const std::byte> bytes) = 0;
  // Every byte of the piece was seen.
  virtual void End(std::size_t piece) = 0;
};

// The pieces a pass reads, and what their recovery sums need.
struct PassPieces {
  std::size_t first = 0;  // the set's number of names[0]
  std::string folder;
  std::vector<std::string> names;
  std::vector<std::uint64_t> lengths;
  std::vector<gf16::Element> constants;  // each piece's input constant
  std::size_t recoveryCount = 0;
  std::uint64_t sliceSize = 0;
};

// What one reading of a piece gives.
struct PieceSums {
  par2::Hash head{};  // of its first 16 KiB
  par2::Hash file{};
  par2::Hash slice{};  // of the zero-padded slice
  std::uint32_t sliceCrc = 0;
};

// Reads every piece once, sixteen at a time through the MD5 lanes, on the
// pass's workers. With `recovery` (recoveryCount slices of sliceSize bytes,
// zeroed) the recovery slices are computed as well; each worker then needs
// a set of slices of its own, so give as many workers as the memory allows.
// A `tap` hears every byte read; it needs a single worker.
RecoveryError ReadPieces(const PassPieces& pieces, SharedPass& pass, std::size_t workers,
                         std::vector<PieceSums>& sums, std::vector<SliceBytes>* recovery,
                         PieceTap* tap = nullptr);

// Adds bytes [start, start + width) of every piece into the stripes of the
// recovery slices, stripe after stripe, its buffers kept from one to the
// next. Each worker takes the pieces a group at a time and adds the group
// into every stripe a few KiB at a time, so a stripe's bytes come from
// memory once per group rather than once per piece, and the group's bytes
// stay in the cache while every stripe takes them.
class StripeAdder {
 public:
  static constexpr std::size_t kMostInGroup = 32;

  // The pieces in a worker's group, and so the stripe-sized buffers it
  // reads them into: a share of every worker's when the pieces are few.
  static std::size_t GroupSize(std::size_t pieceCount, std::size_t workers);

  StripeAdder(const PassPieces& pieces, std::size_t workers, std::size_t width);
  // `stripes`: recoveryCount stripes of `width` bytes, zeroed.
  RecoveryError Add(SharedPass& pass, std::uint64_t start, std::vector<SliceBytes>& stripes);

 private:
  struct Worker {
    SliceBytes inputs;  // GroupSize pieces of `width` bytes, zero-padded, each from a cache line
    std::vector<gf16::RegionMultiplier> multipliers;  // output after output
    std::vector<SliceBytes> stripes;  // of workers after the first
  };
  RecoveryError ReadGroup(Worker& me, std::size_t first, std::uint64_t start, std::uint64_t& bytes) const;
  void AddGroup(Worker& me, std::size_t first, std::vector<SliceBytes>& stripes) const;

  const PassPieces& pieces_;
  const std::size_t width_;
  const std::size_t stride_;  // from one input to the next
  const std::size_t group_;
  std::vector<Worker> workers_;
};

}  // namespace velto
