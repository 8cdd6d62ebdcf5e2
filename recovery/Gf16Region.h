#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "recovery/Gf16.h"
#include "recovery/Gf16Kernel.h"

namespace velto::gf16 {

// Multiplies regions of little-endian 16-bit words by one constant and adds
// (xors) the product into an accumulator: the one operation encoding and
// rebuilding are made of. A multiplier prepares only what its kernel needs,
// from the constant's sixteen products with the powers of two, so making one
// per input and output costs little next to a region of a few KiB.
class RegionMultiplier {
 public:
  explicit RegionMultiplier(Element constant, RegionKernel kernel = BestKernel());

  Element constant() const { return constant_; }

  // accumulator ^= constant * source over `bytes` bytes, bytes even.
  void MulAdd(const std::byte* source, std::byte* accumulator, std::size_t bytes) const;

  // accumulator ^= the sum of multipliers[k] * sources[k] over `bytes`
  // bytes, bytes even, every multiplier of one kernel. The GFNI kernels keep
  // the sum in registers while they add it up, so the accumulator is read
  // and written once for all the sources.
  //
  // Sources that take part in many sums can be arranged for the kernel once
  // (Arrange, in place): the GFNI kernels then find each block's low bytes
  // and high bytes apart and skip separating them for every sum. An
  // arranged source must start a multiple of 128 bytes into its arranged
  // region and cover either whole blocks of it or the rest of it.
  enum class Layout { Words, Arranged };
  static void Arrange(RegionKernel kernel, std::byte* region, std::size_t bytes);
  static void MulAddSum(std::span<const RegionMultiplier* const> multipliers,
                        std::span<const std::byte* const> sources, std::byte* accumulator, std::size_t bytes,
                        Layout layout = Layout::Words);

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
  // The product as four 8x8 bit matrices in gf2p8affineqb's layout (the row
  // giving result bit r in byte 7 - r): each maps one byte of the word to
  // its share of one byte of the product.
  struct ByteMatrices {
    std::uint64_t lowFromLow = 0;
    std::uint64_t lowFromHigh = 0;
    std::uint64_t highFromLow = 0;
    std::uint64_t highFromHigh = 0;
  };

 private:
  using Columns = std::array<Element, 16>;  // the products with each bit
  struct ByteProducts {
    std::array<std::uint16_t, 256> byLow;
    std::array<std::uint16_t, 256> byHigh;
  };
  void Prepare(const Columns& columns);
  std::size_t RunKernel(const std::byte* source, std::byte* accumulator, std::size_t bytes) const;

  // Small, with what the kernel reads first, as the writer keeps thousands
  // and uses them in turn; the portable kernel's tables live apart.
  Element constant_;
  RegionKernel kernel_;
  union {
    ByteMatrices matrices_;
    NibbleTables nibbles_;
  };
  std::shared_ptr<const ByteProducts> products_;
};

namespace detail {
// The vector kernels handle whole blocks (their BlockBytes) and give the
// number of bytes they handled.
std::size_t BlockBytes(RegionKernel kernel);
std::size_t MulAddSsse3(const RegionMultiplier::NibbleTables& tables, const std::byte* source,
                        std::byte* accumulator, std::size_t bytes);
std::size_t MulAddAvx2(const RegionMultiplier::NibbleTables& tables, const std::byte* source,
                       std::byte* accumulator, std::size_t bytes);
std::size_t MulAddGfniAvx2(const RegionMultiplier::ByteMatrices& matrices, const std::byte* source,
                           std::byte* accumulator, std::size_t bytes);
std::size_t MulAddGfniAvx512(const RegionMultiplier::ByteMatrices& matrices, const std::byte* source,
                             std::byte* accumulator, std::size_t bytes);
// accumulator ^= sum of matrices[k] * sources[k], `count` of each, over
// whole blocks; the bytes handled.
std::size_t MulAddSumGfniAvx2(const RegionMultiplier::ByteMatrices* matrices, const std::byte* const* sources,
                              std::size_t count, std::byte* accumulator, std::size_t bytes, bool arranged);
std::size_t MulAddSumGfniAvx512(const RegionMultiplier::ByteMatrices* matrices, const std::byte* const* sources,
                                std::size_t count, std::byte* accumulator, std::size_t bytes, bool arranged);
// Each whole block's low bytes, then its high bytes, as the sums above take
// them when arranged; the bytes arranged.
std::size_t ArrangeGfniAvx2(std::byte* region, std::size_t bytes);
std::size_t ArrangeGfniAvx512(std::byte* region, std::size_t bytes);
}  // namespace detail

}  // namespace velto::gf16
