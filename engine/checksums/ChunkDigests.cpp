/*
 * Hashes the chunks a split hands over on two single-thread workers. One lane cuts each chunk at
 * its recorded piece ends and finishes a digest per piece. The other lane feeds the whole-stream
 * hash. Chunks cycle through a fixed ring. Each chunk's reader count is set to two when it is
 * handed over and dropped once by each lane, and Next checks that count before a chunk is reused.
 */
#include "engine/checksums/ChunkDigests.h"

#include <new>

#include "common/Verify.h"

namespace velto {

ChunkDigests::ChunkDigests(std::size_t chunkBytes) : chunkBytes_(chunkBytes), ring_(kRing) {}

// The lanes' work reads the ring and feeds the digests.
ChunkDigests::~ChunkDigests() { Abandon(); }

bool ChunkDigests::Reserve() {
  for (Chunk& chunk : ring_) {
    // Only chunks still without memory are allocated, so calling Reserve again after a failure
    // keeps the chunks already obtained.
    if (!chunk.bytes) chunk.bytes.reset(new (std::nothrow) std::byte[chunkBytes_]);
    if (!chunk.bytes) return false;
  }
  return true;
}

std::byte* ChunkDigests::Next() {
  Chunk& chunk = ring_[inHand_];
  // Every lane is done with it (the lanes' queues are bounded): a chunk
  // overwritten while hashed would give a digest of other bytes.
  VELTO_VERIFY(chunk.bytes && chunk.readers.load(std::memory_order_acquire) == 0);
  chunk.count = 0;
  chunk.pieceEnds.clear();
  return chunk.bytes.get();
}

void ChunkDigests::EndPiece(std::size_t at) { ring_[inHand_].pieceEnds.push_back(at); }

bool ChunkDigests::Hand(std::size_t count, const CancelToken& cancel) {
  Chunk& chunk = ring_[inHand_];
  chunk.count = count;
  // Set to two, one for each lane, before either task is queued; each lane's `done` drops it by
  // one, and Next requires zero before refilling.
  chunk.readers.store(2, std::memory_order_release);
  const auto done = [&chunk] {
    chunk.readers.fetch_sub(1, std::memory_order_acq_rel);
    return std::optional<FileFailure>();
  };
  const bool queued = piece_.worker.Submit(
                          [this, &chunk, done](const Worker::Stop&) {
                            HashPieces(chunk);
                            return done();
                          },
                          cancel) &&
                      whole_.worker.Submit(
                          [this, &chunk, done](const Worker::Stop&) {
                            whole_.hash.Update(chunk.bytes.get(), chunk.count);
                            return done();
                          },
                          cancel);
  if (!queued) return false;
  // The ring advances only once both lanes have accepted the chunk: with a ring of 6, chunk 5 is
  // followed by chunk 0.
  inHand_ = (inHand_ + 1) % ring_.size();
  return true;
}

// Example: a chunk of count 10 with pieceEnds {4} finishes one piece's digest with bytes 0 to 3,
// then starts the next piece with bytes 4 to 9, which carries into the next chunk.
void ChunkDigests::HashPieces(const Chunk& chunk) {
  std::size_t from = 0;
  for (const std::size_t end : chunk.pieceEnds) {
    piece_.hash.Update(chunk.bytes.get() + from, end - from);
    // Finish restarts the hash, so each piece's digest covers only its own bytes; this runs on the
    // piece lane's thread.
    pieceDigests_.push_back(piece_.hash.Finish());
    from = end;
  }
  piece_.hash.Update(chunk.bytes.get() + from, chunk.count - from);
}

std::optional<bool> ChunkDigests::Finish(const CancelToken& cancel) {
  for (Lane* lane : {&piece_, &whole_}) {
    if (!lane->worker.Finish(cancel)) return std::nullopt;
  }
  // Read only after both lanes have drained, so every chunk handed has been fed to the whole hash.
  wholeDigest_ = whole_.hash.Finish();
  return true;
}

void ChunkDigests::Abandon() {
  piece_.worker.Abandon();
  whole_.worker.Abandon();
}

}  // namespace velto
