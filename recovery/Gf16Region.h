#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "recovery/Gf16.h"

namespace velto::gf16 {

// How a region is multiplied: the portable one works everywhere; the vector
// ones look up the product in split 4-bit tables with pshufb, 16 or 32 words
// at a time, and are chosen at run time when the processor has them.
enum class RegionKernel { Portable, Ssse3, Avx2 };

bool KernelAvailable(RegionKernel kernel);
// The fastest kernel this processor has.
RegionKernel BestKernel();
const char* KernelName(RegionKernel kernel);

// Multiplies regions of little-endian 16-bit words by one constant and adds
// (xors) the product into an accumulator: the one operation encoding and
// rebuilding are made of. The tables are built once per constant, so keep a
// multiplier while its constant is in use.
class RegionMultiplier {
 public:
  explicit RegionMultiplier(Element constant, RegionKernel kernel = BestKernel());

  Element constant() const { return constant_; }

  // accumulator ^= constant * source over `bytes` bytes, bytes even.
  void MulAdd(const std::byte* source, std::byte* accumulator, std::size_t bytes) const;

  // The same for bytes that start at byte `offset` of a word stream, where
  // either end may split a word: an odd offset's first byte is the high half
  // of a word whose low half came before. `accumulator` points at the byte
  // for `offset`, and a split last word needs the byte after the end there.
  void MulAddAt(std::uint64_t offset, const std::byte* source, std::byte* accumulator,
                std::size_t bytes) const;

  // The split 4-bit tables: nibble i of a word, n, gives the product's low
  // byte in low[i][n] and its high byte in high[i][n].
  struct NibbleTables {
    alignas(32) std::array<std::array<std::uint8_t, 16>, 4> low;
    alignas(32) std::array<std::array<std::uint8_t, 16>, 4> high;
  };

 private:
  Element constant_;
  RegionKernel kernel_;
  NibbleTables nibbles_;
  // The product of each low byte and each high byte, for the portable kernel
  // and the vector kernels' tails.
  std::array<std::uint16_t, 256> byLow_;
  std::array<std::uint16_t, 256> byHigh_;
};

namespace detail {
// The vector kernels handle whole blocks (32 bytes for SSSE3, 64 for AVX2)
// and give the number of bytes they handled.
std::size_t MulAddSsse3(const RegionMultiplier::NibbleTables& tables, const std::byte* source,
                        std::byte* accumulator, std::size_t bytes);
std::size_t MulAddAvx2(const RegionMultiplier::NibbleTables& tables, const std::byte* source,
                       std::byte* accumulator, std::size_t bytes);
}  // namespace detail

}  // namespace velto::gf16
