/*
 * Wraps a libcrypto digest context. Start reinitializes it for SHA-256, Update feeds it slices,
 * and Finish takes the digest, restarts the context and writes the 32 bytes as lower-case hex.
 */
#include "engine/checksums/Sha256.h"

#include <openssl/evp.h>

#include <array>

namespace velto {

Sha256::Sha256() : context_(EVP_MD_CTX_new()) { failed_ = !Start(); }

Sha256::~Sha256() { EVP_MD_CTX_free(context_); }

bool Sha256::Start() {
  return context_ != nullptr && EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) == 1;
}

void Sha256::Update(const void* data, std::size_t size) {
  // Once a call has failed, later updates are skipped until Finish restarts the hash; empty slices
  // are never passed on.
  if (failed_ || size == 0) return;
  failed_ = EVP_DigestUpdate(context_, data, size) != 1;
}

QString Sha256::Finish() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  const bool good = !failed_ && EVP_DigestFinal_ex(context_, digest.data(), &length) == 1 && length == 32;
  // The restart happens even when the digest failed, so the next Finish can succeed.
  failed_ = !Start();
  if (!good) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  QString hex(64, Qt::Uninitialized);
  for (unsigned int i = 0; i < 32; ++i) {
    hex[2 * i] = QLatin1Char(kHex[digest[i] >> 4]);
    hex[2 * i + 1] = QLatin1Char(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

QString Sha256Of(const void* data, std::size_t size) {
  Sha256 hash;
  hash.Update(data, size);
  return hash.Finish();
}

}  // namespace velto
