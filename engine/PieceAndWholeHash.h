#pragma once

#include <QString>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "engine/Sha256.h"

namespace velto {

// The SHA-256 of the piece in hand and of the whole stream, fed on a helper
// thread so that hashing runs while the caller reads, writes and flushes:
//
//   Start(buffer, n);   // returns at once
//   ... write the buffer, flush ...
//   Settle();           // before the buffer is changed again
//
// Update is Start and Settle in one. Where no thread can be had, the hashing
// runs on the caller's thread inside Start.
class PieceAndWholeHash {
 public:
  PieceAndWholeHash();
  ~PieceAndWholeHash();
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
  void Hash(const void* data, std::size_t size);
  void Run();

  Sha256 piece_;
  Sha256 whole_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const void* data_ = nullptr;
  std::size_t size_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread helper_;
};

}  // namespace velto
