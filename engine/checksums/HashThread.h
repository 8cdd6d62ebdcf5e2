#pragma once

#include <QString>
#include <cstddef>

#include "engine/base/Worker.h"
#include "engine/checksums/Sha256.h"

namespace velto {

// One SHA-256 fed on a thread of its own, so that hashing keeps up with a
// copy on a machine of two cores:
//
//   Start(buffer, n);   // returns at once, once the previous Start is done
//   ... fill the other buffer ...
//   Finish();           // settles, then the digest; the hash starts afresh
//
// Where no thread can be had, Start hashes in place.
class HashThread {
 public:
  HashThread() = default;
  ~HashThread() { worker_.Abandon(); }  // its work feeds hash_
  HashThread(const HashThread&) = delete;
  HashThread& operator=(const HashThread&) = delete;

  // The bytes must stay unchanged until Settle (or Finish) returns.
  void Start(const void* data, std::size_t size);
  void Settle() { worker_.Finish(); }
  // The digest of what was fed since the start or the last Finish; the
  // empty text when libcrypto failed.
  QString Finish();

 private:
  Sha256 hash_;
  Worker worker_{1, 1};
};

}  // namespace velto
