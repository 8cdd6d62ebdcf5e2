#pragma once

#include <QString>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/CancelToken.h"
#include "engine/base/Worker.h"
#include "engine/checksums/Sha256.h"

namespace velto {

// The SHA-256 of each piece a split writes and of all of them in turn, taken
// from the very buffers the pieces are written from, so that no piece is read
// back: the split reads its source into a chunk of a ring, writes pieces from
// it, and hands it here. Two lanes, one per digest, each a worker of one
// thread, hash a chunk while the next is read and written.
//
//   Reserve()                            the ring
//   per chunk: Next() filled, EndPiece(at) where a piece ends in it, Hand(n)
//   Finish()                             every chunk hashed
//   PieceDigests(), WholeDigest()
class ChunkDigests {
 public:
  explicit ChunkDigests(std::size_t chunkBytes);
  ~ChunkDigests();  // abandons whatever is left
  ChunkDigests(const ChunkDigests&) = delete;
  ChunkDigests& operator=(const ChunkDigests&) = delete;

  // The ring; false when memory runs out.
  bool Reserve();
  std::size_t ChunkBytes() const { return chunkBytes_; }

  // The chunk to fill next, ChunkBytes() long; no lane reads it any more.
  std::byte* Next();
  // A piece ends after byte `at` of the chunk in hand.
  void EndPiece(std::size_t at);
  // The chunk in hand holds `count` bytes: it is hashed while the next is
  // filled. Waits while the lanes are behind; false when the cancel came
  // first.
  bool Hand(std::size_t count, const CancelToken& cancel);

  // Waits for every chunk handed: nothing when the cancel came first.
  std::optional<bool> Finish(const CancelToken& cancel);
  // After Finish: the pieces' digests in order, and the whole's.
  const std::vector<QString>& PieceDigests() const { return pieceDigests_; }
  QString WholeDigest() const { return wholeDigest_; }

  // Drops what waits and waits for the chunk in hand, so that a split that
  // stops never waits for the hashes.
  void Abandon();

 private:
  struct Chunk {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t count = 0;
    std::vector<std::size_t> pieceEnds;
    std::atomic<int> readers{0};  // lanes yet to hash it
  };
  struct Lane {
    Lane() : worker(1, kAhead) {}
    Sha256 hash;
    Worker worker;
  };
  // A lane's queue holds kAhead chunks and hashes one more; one is filled:
  // a ring of kAhead + 2 never hands out a chunk a lane still reads.
  static constexpr std::size_t kAhead = 4;
  static constexpr std::size_t kRing = kAhead + 2;

  void HashPieces(const Chunk& chunk);

  const std::size_t chunkBytes_;
  std::vector<Chunk> ring_;
  std::size_t inHand_ = 0;
  std::vector<QString> pieceDigests_;  // by the piece lane's thread, until Finish
  QString wholeDigest_;
  Lane piece_;
  Lane whole_;
};

}  // namespace velto
