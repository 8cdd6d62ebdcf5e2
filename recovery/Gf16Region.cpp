#include "recovery/Gf16Region.h"

#include <bit>
#include <cstring>

#include "common/Verify.h"

namespace velto::gf16 {

static_assert(std::endian::native == std::endian::little,
              "the recovery data's words are little-endian; the kernels load them as they are");

bool KernelAvailable(RegionKernel kernel) {
  switch (kernel) {
    case RegionKernel::Portable:
      return true;
    case RegionKernel::Ssse3:
#if defined(__x86_64__)
      return __builtin_cpu_supports("ssse3");
#else
      return false;
#endif
    case RegionKernel::Avx2:
#if defined(__x86_64__)
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
  }
  return false;
}

RegionKernel BestKernel() {
  static const RegionKernel best = KernelAvailable(RegionKernel::Avx2)    ? RegionKernel::Avx2
                                   : KernelAvailable(RegionKernel::Ssse3) ? RegionKernel::Ssse3
                                                                          : RegionKernel::Portable;
  return best;
}

const char* KernelName(RegionKernel kernel) {
  switch (kernel) {
    case RegionKernel::Portable:
      return "portable";
    case RegionKernel::Ssse3:
      return "ssse3";
    case RegionKernel::Avx2:
      return "avx2";
  }
  return "?";
}

RegionMultiplier::RegionMultiplier(Element constant, RegionKernel kernel)
    : constant_(constant), kernel_(kernel) {
  VELTO_VERIFY(KernelAvailable(kernel));
  for (unsigned n = 0; n < 256; ++n) {
    byLow_[n] = Multiply(constant, static_cast<Element>(n));
    byHigh_[n] = Multiply(constant, static_cast<Element>(n << 8));
  }
  for (unsigned i = 0; i < 4; ++i) {
    for (unsigned n = 0; n < 16; ++n) {
      const Element product = Multiply(constant, static_cast<Element>(n << (4 * i)));
      nibbles_.low[i][n] = static_cast<std::uint8_t>(product & 0xff);
      nibbles_.high[i][n] = static_cast<std::uint8_t>(product >> 8);
    }
  }
}

void RegionMultiplier::MulAdd(const std::byte* source, std::byte* accumulator,
                              std::size_t bytes) const {
  VELTO_VERIFY(bytes % 2 == 0);
  if (constant_ == 0) return;
  std::size_t done = 0;
  switch (kernel_) {
    case RegionKernel::Portable:
      break;
    case RegionKernel::Ssse3:
      done = detail::MulAddSsse3(nibbles_, source, accumulator, bytes);
      break;
    case RegionKernel::Avx2:
      done = detail::MulAddAvx2(nibbles_, source, accumulator, bytes);
      break;
  }
  for (std::size_t i = done; i < bytes; i += 2) {
    std::uint16_t word;
    std::uint16_t sum;
    std::memcpy(&word, source + i, 2);
    std::memcpy(&sum, accumulator + i, 2);
    sum ^= byLow_[word & 0xff] ^ byHigh_[word >> 8];
    std::memcpy(accumulator + i, &sum, 2);
  }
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
  if (offset % 2 == 1) {
    addProduct(accumulator - 1, byHigh_[std::to_integer<std::uint8_t>(source[0])]);
    ++source;
    ++accumulator;
    --bytes;
  }
  const std::size_t whole = bytes & ~std::size_t{1};
  MulAdd(source, accumulator, whole);
  if (whole < bytes) {
    addProduct(accumulator + whole, byLow_[std::to_integer<std::uint8_t>(source[whole])]);
  }
}

}  // namespace velto::gf16
