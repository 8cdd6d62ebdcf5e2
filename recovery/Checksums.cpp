/*
 * Wraps OpenSSL's MD5 in an incremental object that records a libcrypto failure in a flag instead
 * of throwing, and computes CRC-32 through ISA-L. Both feed runs of zero bytes from one shared 4
 * KiB block of zeros, so zero padding of any length needs no allocation.
 */
#include "recovery/Checksums.h"

#include <openssl/evp.h>
#include <isa-l/crc.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "recovery/RecoveryError.h"

namespace velto::par2 {
namespace {
constexpr std::array<std::byte, 4096> kZeros{};
}

Md5::Md5() : context_(EVP_MD_CTX_new()) {
  failed_ = context_ == nullptr || EVP_DigestInit_ex(context_, EVP_md5(), nullptr) != 1;
}

// The copy gets a fresh context and copies the other's state into it; copying an object that
// already failed gives a failed copy.
Md5::Md5(const Md5& other) : context_(EVP_MD_CTX_new()), failed_(other.failed_) {
  failed_ = failed_ || context_ == nullptr || EVP_MD_CTX_copy_ex(context_, other.context_) != 1;
}

Md5::~Md5() { EVP_MD_CTX_free(context_); }

void Md5::Update(const void* data, std::size_t size) {
  if (failed_ || size == 0) return;
  failed_ = EVP_DigestUpdate(context_, data, size) != 1;
}

// For example, 10000 zeros are fed as 4096, 4096 and 1808 bytes.
void Md5::UpdateZeros(std::uint64_t count) {
  while (count > 0) {
    const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(count, kZeros.size()));
    Update(kZeros.data(), step);
    count -= step;
  }
}

Hash Md5::Finish() {
  Hash hash{};
  unsigned int length = 0;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  if (!failed_ && EVP_DigestFinal_ex(context_, digest.data(), &length) == 1 && length == 16) {
    std::copy_n(digest.begin(), 16, hash.begin());
  }
  // Marking the object failed after finishing turns later Update calls into no-ops and makes a
  // second Finish return zeros.
  failed_ = true;
  return hash;
}

Hash Md5Of(std::span<const std::byte> bytes) {
  Md5 md5;
  md5.Update(bytes);
  return md5.Finish();
}

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::byte> bytes) {
  if (bytes.empty()) return crc;
  // The running value goes in and the updated value comes back, so pieces can be chained; an empty
  // span returns the value unchanged.
  return crc32_gzip_refl(crc, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::uint32_t Crc32UpdateZeros(std::uint32_t crc, std::uint64_t count) {
  while (count > 0) {
    const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(count, kZeros.size()));
    crc = Crc32Update(crc, std::span(kZeros.data(), step));
    count -= step;
  }
  return crc;
}

}  // namespace velto::par2
