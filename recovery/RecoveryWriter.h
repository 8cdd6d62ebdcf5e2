#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "recovery/RecoveryError.h"
#include "recovery/RecoveryOutput.h"
#include "recovery/RecoveryPass.h"

namespace velto {

// Recovery data for a set of pieces, in the PAR 2.0 format that the stock
// `par2` program verifies and repairs with: an index file "NAME.par2" and one
// volume per recovery slice ("NAME.vol0+1.par2", ...), each slice as large as
// a piece (rounded up to a multiple of 4), so each volume fits where a piece
// fits and any N lost pieces can be rebuilt from N volumes.

struct RecoveryPiece {
  std::string name;  // file name within the folder, "NAME Disk 3"
  std::uint64_t length = 0;
};

// The memory the recovery slices may take while they are computed. Above it
// (N x slice size > budget) the writer only hashes while the pieces pass and
// computes the slices in a second pass over the pieces on disk, stripe by
// stripe, so memory stays bounded whatever the piece size.
constexpr std::uint64_t kRecoveryMemoryBudget = 64ull << 20;

// Takes the pieces' bytes as they are written, or reads them from the folder:
//   1. SetHead for every piece: its first 16 KiB (all of a shorter piece).
//      The format numbers the slices by ids made from these bytes, so they
//      are needed before any slice can be encoded.
//   2. Either Feed each piece's bytes in order, piece after piece, in any
//      chunks; or ReadPieces, which reads them all from the folder, sixteen
//      pieces side by side on up to two threads; or ReadPieces over ranges
//      of pieces, each as soon as its pieces are written, on the calling
//      thread.
//   3. Finish writes the index and the volumes through the caller's outputs,
//      each whole, placed as new files in the folder (nothing of those names
//      may be there) once all are written, and the folder flushed.
// Any failure reports the file and the reason; files this writer created are
// deleted again.
class RecoveryWriter {
 public:
  RecoveryWriter(std::string folder, std::string setName, std::vector<RecoveryPiece> pieces,
                 std::size_t recoveryCount, std::uint64_t memoryBudget = kRecoveryMemoryBudget);
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  static std::uint64_t HeadBytes(std::uint64_t pieceLength);
  // Whether `count` slices for pieces of at most `largestPiece` bytes fit
  // the budget, so that they are computed as the bytes pass; otherwise in a
  // second pass over the pieces on disk.
  static bool EncodesWhileFed(std::uint64_t largestPiece, std::size_t count,
                              std::uint64_t memoryBudget = kRecoveryMemoryBudget);
  std::uint64_t SliceSize() const;
  bool EncodesWhileFed() const;

  RecoveryError SetHead(std::size_t piece, std::span<const std::byte> head);
  // The same, given the MD5 of the head.
  void SetHeadHash(std::size_t piece, const par2::Hash& hash);
  RecoveryError Feed(std::size_t piece, std::uint64_t offset, std::span<const std::byte> bytes);
  // Instead of Feed. `progress` hears of every byte read, here and in
  // Finish, which reads the pieces again when the slices are computed from
  // the disk; it may stop the work.
  RecoveryError ReadPieces(const RecoveryProgress& progress = {});
  // Pieces [first, first + count) only, sixteen side by side on the calling
  // thread: for pieces handed over as they are written. Every piece once,
  // ranges in any order; `progress` counts this range's bytes, and `tap`
  // sees them.
  RecoveryError ReadPieces(std::size_t first, std::size_t count, const RecoveryProgress& progress = {},
                           PieceTap* tap = nullptr);
  // `progress` hears of the second pass over the pieces when the slices are
  // computed from the disk and no whole ReadPieces came first.
  RecoveryError Finish(RecoveryOutputs& outputs, const RecoveryProgress& progress = {});

  // The index, then the volumes in order: the files Finish writes.
  std::vector<std::string> OutputNames() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The same over pieces already on disk.
RecoveryError WriteRecoverySet(const std::string& folder, const std::string& setName,
                               const std::vector<std::string>& pieceNames, std::size_t recoveryCount,
                               RecoveryOutputs& outputs, std::uint64_t memoryBudget = kRecoveryMemoryBudget,
                               const RecoveryProgress& progress = {});

}  // namespace velto
