#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/checksums/PieceAndWholeHash.h"

namespace velto {

// Data is copied through buffers of at most this many bytes, whatever the
// piece size: a 1 GiB piece must not need 1 GiB of memory.
constexpr std::int32_t kCopyBufferBytes = 4 * 1024 * 1024;

// The two buffers a split, a join or a verify reads through, and the hashes
// that read them: the buffer just filled is hashed on helper threads while
// the next read goes into the other one.
//
//   Reserve(length);               // before the first read, and when it grows
//   read into Current(), up to size() bytes
//   Hash(n);                       // returns at once; the buffer stays Current()
//   ... write Current() ...
//   Flip();                        // the next read goes into the other buffer
//
// The hashing never outlives the memory it reads: a buffer is regrown only
// once the hashing has settled, and the hashes are destroyed (their threads
// joined) before the buffers.
class HashedBuffers {
 public:
  // Makes each buffer hold `bytes`, at most kCopyBufferBytes; never shrinks.
  // False when memory runs out; size() is then 0.
  bool Reserve(std::int64_t bytes);
  // What each buffer holds.
  std::int64_t size() const { return size_; }

  char* Current() const { return buffers_[current_].get(); }
  // Starts hashing the first `count` bytes of Current(): they must stay
  // unchanged until the next Hash, Flip-and-Hash or a Finish returns.
  void Hash(std::size_t count) { hash_.Start(Current(), count); }
  void Flip() { current_ ^= 1; }

  // The piece and whole-stream digests of what was hashed.
  PieceAndWholeHash& hashes() { return hash_; }

 private:
  std::unique_ptr<char[]> buffers_[2];
  std::int64_t size_ = 0;
  int current_ = 0;
  PieceAndWholeHash hash_;  // after the buffers: it stops hashing before they go
};

}  // namespace velto
