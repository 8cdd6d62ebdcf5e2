#pragma once

#include <QString>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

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
  HashThread();
  ~HashThread();
  HashThread(const HashThread&) = delete;
  HashThread& operator=(const HashThread&) = delete;

  // The bytes must stay unchanged until Settle (or Finish) returns.
  void Start(const void* data, std::size_t size);
  void Settle();
  // The digest of what was fed since the start or the last Finish; the
  // empty text when libcrypto failed.
  QString Finish();

 private:
  void Run();

  Sha256 hash_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const void* data_ = nullptr;
  std::size_t size_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace velto
