#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "recovery/Checksums.h"

namespace velto::par2 {

// How the lanes are hashed: OpenSSL one stream after another, or sixteen
// streams side by side in the 32-bit lanes of two 256-bit registers, with AVX2
// or with AVX-512's rotate and three-input logic. MD5 is one long chain of
// dependent steps, so a single stream cannot use a wide processor; sixteen
// independent pieces can.
enum class Md5Kernel { OpenSsl, Avx2, Avx512 };

bool Md5KernelAvailable(Md5Kernel kernel);
Md5Kernel BestMd5Kernel();
const char* Md5KernelName(Md5Kernel kernel);

// Sixteen independent MD5 streams, fed together. A lane given no bytes in an
// Update stays where it was, so the streams may have any lengths.
class Md5Lanes {
 public:
  static constexpr std::size_t kCount = 16;
  using Inputs = std::array<std::span<const std::byte>, kCount>;

  explicit Md5Lanes(Md5Kernel kernel = BestMd5Kernel());
  ~Md5Lanes();
  Md5Lanes(const Md5Lanes&) = delete;
  Md5Lanes& operator=(const Md5Lanes&) = delete;

  // Starts the lane afresh.
  void Reset(std::size_t lane);
  // Adds inputs[l] to lane l, for every lane at once.
  void Update(const Inputs& inputs);
  // The hash of the lane's bytes followed by `zeros` zero bytes; the lane
  // goes on as it was.
  Hash Digest(std::size_t lane, std::uint64_t zeros = 0) const;

  // The vector lanes' state: the four chaining words of every lane, and the
  // bytes of each lane that do not yet fill a 64-byte block.
  struct Words {
    alignas(32) std::array<std::uint32_t, kCount> a, b, c, d;
  };
  struct VectorState {
    Words words;
    std::array<std::array<std::byte, 64>, kCount> pending;
    std::array<std::size_t, kCount> pendingBytes{};
    std::array<std::uint64_t, kCount> length{};
  };

 private:
  Md5Kernel kernel_;
  void (*blocks_)(Words&, const std::array<const std::byte*, kCount>&, const std::array<std::size_t, kCount>&) =
      nullptr;
  VectorState vector_;
  std::array<std::unique_ptr<Md5>, kCount> streams_;  // OpenSSL
};

namespace detail {
// Runs blocks[l] 64-byte blocks from data[l] through lane l; a lane with
// fewer blocks than another sits the remaining rounds out unchanged.
void Md5BlocksAvx2(Md5Lanes::Words& words, const std::array<const std::byte*, Md5Lanes::kCount>& data,
                   const std::array<std::size_t, Md5Lanes::kCount>& blocks);
void Md5BlocksAvx512(Md5Lanes::Words& words, const std::array<const std::byte*, Md5Lanes::kCount>& data,
                     const std::array<std::size_t, Md5Lanes::kCount>& blocks);
}  // namespace detail

}  // namespace velto::par2
