#pragma once

#include <QString>
#include <cstddef>

struct evp_md_ctx_st;

namespace velto {

// Incremental SHA-256 through OpenSSL's libcrypto (which uses the processor's
// SHA instructions where it has them). Feed data in any slices; Finish gives
// the digest as 64 lower-case hex digits and starts a fresh hash.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Update(const void* data, std::size_t size);

  // The digest of everything fed since the start or the last Finish; the
  // empty text when libcrypto failed (no memory for its context).
  QString Finish();

 private:
  bool Start();

  evp_md_ctx_st* context_ = nullptr;
  bool failed_ = false;
};

// The digest of one block of bytes, as Finish gives it.
QString Sha256Of(const void* data, std::size_t size);

}  // namespace velto
