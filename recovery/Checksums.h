#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct evp_md_ctx_st;

namespace velto::par2 {

using Hash = std::array<std::uint8_t, 16>;

// Incremental MD5 through OpenSSL's libcrypto. A copy carries the state so
// far, so one pass over a piece gives the hash of its first 16 KiB, of the
// piece and of the zero-padded slice.
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5& other);
  Md5& operator=(const Md5&) = delete;

  void Update(const void* data, std::size_t size);
  void Update(std::span<const std::byte> bytes) { Update(bytes.data(), bytes.size()); }
  void UpdateZeros(std::uint64_t count);
  // The hash of everything fed; the object is spent afterwards. All zeros
  // if libcrypto failed (out of memory), which no real hash matches.
  Hash Finish();

 private:
  evp_md_ctx_st* context_ = nullptr;
  bool failed_ = false;
};

Hash Md5Of(std::span<const std::byte> bytes);

// CRC-32 as zip and PNG have it (reflected 0xEDB88320), through ISA-L, whose
// carry-less multiply runs about four times as fast as zlib's table here.
std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::byte> bytes);
std::uint32_t Crc32UpdateZeros(std::uint32_t crc, std::uint64_t count);

}  // namespace velto::par2
