#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "engine/checksums/HashThread.h"
#include "engine/checksums/Sha256.h"
#include "platform/files/FileApi.h"

namespace velto {

// The buffers a join or a verify reads its pieces through, one piece after
// another, small ones several to a buffer, and the two hashes that read them:
// each piece is hashed on the caller's thread as it is read, the whole stream
// a full buffer at a time on a thread of its own. So a piece costs no
// hand-over between threads (32766 pieces of 32 KiB: one per 4 MiB instead
// of two per piece), and two cores still share the hashing.
//
//   Reserve(total);                        // before the first read
//   per chunk: n = min(left, Room()); read n bytes to Free(); Took(n);
//              the n bytes stay unchanged until the next Room()
//   FinishPiece() after each piece; FinishWhole() after the last
class GatheredHashes {
 public:
  GatheredHashes() = default;
  ~GatheredHashes() { whole_.Settle(); }  // the thread lets go of the buffers first
  GatheredHashes(const GatheredHashes&) = delete;
  GatheredHashes& operator=(const GatheredHashes&) = delete;

  // Makes each buffer hold `bytes`, at most kCopyBufferBytes; never shrinks.
  // False when memory runs out.
  bool Reserve(std::int64_t bytes);

  // Room left in the buffer being filled; a full one is handed to the
  // whole's thread first, and the other one taken once that thread is done
  // with it.
  DWORD Room();
  char* Free() const { return buffers_[current_].get() + filled_; }
  // `count` bytes were read to Free(): hashed as the piece's now, and as the
  // whole's with the rest of the buffer.
  void Took(DWORD count);

  // The digests of what was taken since the last FinishPiece, and of
  // everything; each starts afresh. The empty text when libcrypto failed.
  QString FinishPiece() { return piece_.Finish(); }
  QString FinishWhole();

 private:
  void HandOver();

  std::unique_ptr<char[]> buffers_[2];
  std::int64_t size_ = 0;
  std::int64_t filled_ = 0;
  int current_ = 0;
  Sha256 piece_;
  HashThread whole_;
};

}  // namespace velto
