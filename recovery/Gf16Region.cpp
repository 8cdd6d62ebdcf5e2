/*
 * Multiplies regions of words by one constant. The constructor computes the constant's products
 * with 1, 2, 4 … 2^15, the columns of its 16x16 bit matrix. Prepare turns those into whatever its
 * kernel reads: byte product tables, split 4-bit tables, or four 8x8 GFNI matrices. MulAdd runs
 * the kernel over whole blocks and passes any shorter tail through one zero-padded block.
 * MulAddSum lets the GFNI kernels add many sources in one pass and finishes the rest with MulAdd,
 * and MulAddAt adds the odd bytes at either end of an unaligned range.
 */
#include "recovery/Gf16Region.h"

#include <bit>
#include <cstring>

#include "common/Verify.h"

namespace velto::gf16 {

static_assert(std::endian::native == std::endian::little,
              "the recovery data's words are little-endian; the kernels load them as they are");

namespace {

// The products of every byte value, from the products of its eight bits.
std::array<std::uint16_t, 256> ProductsOfBytes(const Element* bitProducts) {
  std::array<std::uint16_t, 256> table{};
  for (unsigned n = 1; n < 256; ++n) {
    // n & (n - 1) clears n's lowest set bit, so each entry is one xor of an earlier entry with one
    // bit's product: for n = 6, table[4] ^ bitProducts[1].
    table[n] = table[n & (n - 1)] ^ bitProducts[std::countr_zero(n)];
  }
  return table;
}

// The 8x8 matrix taking byte `from` of a word to its share of byte `to` of
// the product.
std::uint64_t ByteMatrix(const std::array<Element, 16>& columns, unsigned from, unsigned to) {
  std::uint64_t matrix = 0;
  for (unsigned r = 0; r < 8; ++r) {
    std::uint64_t row = 0;
    for (unsigned j = 0; j < 8; ++j) {
      // Bit j of row r is bit 8 * to + r of the product with input bit 8 * from + j, so the matrix
      // sends each input byte to that output byte's share.
      row |= static_cast<std::uint64_t>((columns[8 * from + j] >> (8 * to + r)) & 1) << j;
    }
    // Row r goes to byte 7 - r, where gf2p8affineqb looks for the row that gives result bit r.
    matrix |= row << (8 * (7 - r));
  }
  return matrix;
}

}  // namespace

namespace detail {

std::size_t BlockBytes(RegionKernel kernel) {
  switch (kernel) {
    case RegionKernel::Portable:
      // The portable kernel handles one word at a time, so only an odd length could be left over,
      // and MulAdd rejects odd lengths.
      return 2;
    case RegionKernel::Ssse3:
      return 32;
    case RegionKernel::Avx2:
    case RegionKernel::GfniAvx2:
      return 64;
    case RegionKernel::GfniAvx512:
      return 128;
  }
  return 2;
}

}  // namespace detail

RegionMultiplier::RegionMultiplier(Element constant, RegionKernel kernel)
    : constant_(constant), kernel_(kernel), matrices_() {
  VELTO_VERIFY(KernelAvailable(kernel));
  Columns columns;
  // Doubling with reduction multiplies by 2, so columns[i] = constant * 2^i. For constant 0x8000,
  // column 1 is 0x10000 ^ 0x1100B = 0x100B.
  std::uint32_t product = constant;
  for (Element& column : columns) {
    column = static_cast<Element>(product);
    product <<= 1;
    if (product & 0x10000) product ^= kPolynomial;
  }
  Prepare(columns);
}

void RegionMultiplier::Prepare(const Columns& columns) {
  switch (kernel_) {
    case RegionKernel::Portable:
      products_ = std::make_shared<const ByteProducts>(
          ByteProducts{ProductsOfBytes(columns.data()), ProductsOfBytes(columns.data() + 8)});
      break;
    case RegionKernel::Ssse3:
    case RegionKernel::Avx2:
      nibbles_ = NibbleTables();
      for (unsigned i = 0; i < 4; ++i) {
        for (unsigned n = 0; n < 16; ++n) {
          Element sum = 0;
          for (unsigned b = 0; b < 4; ++b) {
            // Nibble i holds word bits 4i to 4i + 3, so sum is the product with n moved into
            // place: for i = 1 and n = 3, columns[4] ^ columns[5] = constant * 0x30.
            if (n >> b & 1) sum ^= columns[4 * i + b];
          }
          nibbles_.low[i][n] = static_cast<std::uint8_t>(sum & 0xff);
          nibbles_.high[i][n] = static_cast<std::uint8_t>(sum >> 8);
        }
      }
      break;
    case RegionKernel::GfniAvx2:
    case RegionKernel::GfniAvx512:
      matrices_ = {ByteMatrix(columns, 0, 0), ByteMatrix(columns, 1, 0), ByteMatrix(columns, 0, 1),
                   ByteMatrix(columns, 1, 1)};
      break;
  }
}

std::size_t RegionMultiplier::RunKernel(const std::byte* source, std::byte* accumulator, std::size_t bytes) const {
  switch (kernel_) {
    case RegionKernel::Portable: {
      const ByteProducts& products = *products_;
      for (std::size_t i = 0; i < bytes; i += 2) {
        std::uint16_t word;
        std::uint16_t sum;
        std::memcpy(&word, source + i, 2);
        std::memcpy(&sum, accumulator + i, 2);
        // The product is linear, so a word's product is the product of its low byte xored with the
        // product of its high byte.
        sum ^= products.byLow[word & 0xff] ^ products.byHigh[word >> 8];
        std::memcpy(accumulator + i, &sum, 2);
      }
      return bytes;
    }
    case RegionKernel::Ssse3:
      return detail::MulAddSsse3(nibbles_, source, accumulator, bytes);
    case RegionKernel::Avx2:
      return detail::MulAddAvx2(nibbles_, source, accumulator, bytes);
    case RegionKernel::GfniAvx2:
      return detail::MulAddGfniAvx2(matrices_, source, accumulator, bytes);
    case RegionKernel::GfniAvx512:
      return detail::MulAddGfniAvx512(matrices_, source, accumulator, bytes);
  }
  // Reached only for a value outside the enum.
  return 0;
}

void RegionMultiplier::MulAdd(const std::byte* source, std::byte* accumulator, std::size_t bytes) const {
  VELTO_VERIFY(bytes % 2 == 0);
  // A zero constant adds nothing, and the kernel is not run at all.
  if (constant_ == 0) return;
  const std::size_t done = RunKernel(source, accumulator, bytes);
  if (done == bytes) return;
  // The tail, shorter than a block, goes through one zero-padded block.
  alignas(64) std::array<std::byte, 128> in{};
  alignas(64) std::array<std::byte, 128> sum{};
  const std::size_t block = detail::BlockBytes(kernel_);
  const std::size_t rest = bytes - done;
  VELTO_VERIFY(rest < block && block <= in.size());
  std::memcpy(in.data(), source + done, rest);
  std::memcpy(sum.data(), accumulator + done, rest);
  // The zero padding multiplies to zero and only `rest` bytes are copied back, so the padded part
  // of the block changes nothing outside the region.
  VELTO_VERIFY(RunKernel(in.data(), sum.data(), block) == block);
  std::memcpy(accumulator + done, sum.data(), rest);
}

void RegionMultiplier::MulAddSum(std::span<const RegionMultiplier* const> multipliers,
                                 std::span<const std::byte* const> sources, std::byte* accumulator,
                                 std::size_t bytes, Layout layout) {
  VELTO_VERIFY(multipliers.size() == sources.size() && bytes % 2 == 0);
  if (multipliers.empty()) return;
  // The first multiplier's kernel decides the path, and the GFNI loop checks that every other
  // multiplier uses the same one.
  const RegionKernel kernel = multipliers.front()->kernel_;
  const bool gfni = kernel == RegionKernel::GfniAvx2 || kernel == RegionKernel::GfniAvx512;
  std::size_t done = 0;
  if (gfni) {
    // A few at a time, their matrices side by side.
    constexpr std::size_t kAtOnce = 32;
    std::array<ByteMatrices, kAtOnce> matrices;
    for (std::size_t first = 0; first < multipliers.size(); first += kAtOnce) {
      const std::size_t count = std::min(kAtOnce, multipliers.size() - first);
      for (std::size_t k = 0; k < count; ++k) {
        VELTO_VERIFY(multipliers[first + k]->kernel_ == kernel);
        matrices[k] = multipliers[first + k]->matrices_;
      }
      const auto sum = kernel == RegionKernel::GfniAvx512 ? detail::MulAddSumGfniAvx512 : detail::MulAddSumGfniAvx2;
      // Each group of up to 32 adds its share into the same accumulator. `done` is the same
      // whole-block length for every group, so the last group's value holds for all of them.
      done = sum(matrices.data(), sources.data() + first, count, accumulator, bytes, layout == Layout::Arranged);
    }
  }
  // Outside GFNI, `done` stays 0 and each multiplier handles the whole region. With GFNI, this
  // covers only the tail of the region. Arrange leaves that tail as words, so MulAdd can read it
  // in word layout.
  for (std::size_t k = 0; k < multipliers.size(); ++k) {
    multipliers[k]->MulAdd(sources[k] + done, accumulator + done, bytes - done);
  }
}

void RegionMultiplier::Arrange(RegionKernel kernel, std::byte* region, std::size_t bytes) {
  VELTO_VERIFY(KernelAvailable(kernel));
  // The other kernels read plain words, so arranging does nothing for them.
  if (kernel == RegionKernel::GfniAvx512) detail::ArrangeGfniAvx512(region, bytes);
  if (kernel == RegionKernel::GfniAvx2) detail::ArrangeGfniAvx2(region, bytes);
}

void RegionMultiplier::MulAddAt(std::uint64_t offset, const std::byte* source,
                                std::byte* accumulator, std::size_t bytes) const {
  if (bytes == 0 || constant_ == 0) return;
  // The product is linear in each byte, so a lone byte adds its own product
  // to the word it belongs to.
  const auto addProduct = [](std::byte* word, std::uint16_t product) {
    word[0] ^= static_cast<std::byte>(product & 0xff);
    word[1] ^= static_cast<std::byte>(product >> 8);
  };
  const auto byteValue = [](std::byte b) { return static_cast<Element>(std::to_integer<unsigned>(b)); };
  if (offset % 2 == 1) {
    // The byte at an odd offset is the high half of the word that starts one byte earlier. Its
    // value is b << 8, and the product goes into accumulator[-1] and accumulator[0].
    addProduct(accumulator - 1, Multiply(constant_, static_cast<Element>(byteValue(source[0]) << 8)));
    ++source;
    ++accumulator;
    --bytes;
  }
  // Rounds the remaining length down to even. For example, 7 bytes leave 6 for MulAdd and one lone
  // low byte.
  const std::size_t whole = bytes & ~std::size_t{1};
  MulAdd(source, accumulator, whole);
  // A trailing lone byte is the low half of a word, so its product goes into that byte and the one
  // after it.
  if (whole < bytes) addProduct(accumulator + whole, Multiply(constant_, byteValue(source[whole])));
}

}  // namespace velto::gf16
