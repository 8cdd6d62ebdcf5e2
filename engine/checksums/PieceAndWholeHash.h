#pragma once

#include <QString>
#include <cstddef>

#include "engine/checksums/HashThread.h"

namespace velto {

// The SHA-256 of the piece in hand and of the whole stream, fed on two helper
// threads (one per hash, so that hashing keeps up with a copy on a machine of
// two cores) while the caller reads, writes and flushes:
//
//   Start(buffer, n);   // returns at once
//   ... write the buffer, flush ...
//   Settle();           // before the buffer is changed again
//
// Update is Start and Settle in one. Where no thread can be had, the hashing
// runs on the caller's thread inside Start.
class PieceAndWholeHash {
 public:
  PieceAndWholeHash() = default;
  PieceAndWholeHash(const PieceAndWholeHash&) = delete;
  PieceAndWholeHash& operator=(const PieceAndWholeHash&) = delete;

  // The bytes must stay unchanged until Settle (or a Finish) returns.
  void Start(const void* data, std::size_t size);
  void Settle();
  void Update(const void* data, std::size_t size) {
    Start(data, size);
    Settle();
  }

  // The digest of what was fed since the last FinishPiece (or the start),
  // and of everything since the last FinishWhole; each starts afresh. The
  // empty text when libcrypto failed.
  QString FinishPiece();
  QString FinishWhole();

 private:
  HashThread piece_;
  HashThread whole_;
};

}  // namespace velto
