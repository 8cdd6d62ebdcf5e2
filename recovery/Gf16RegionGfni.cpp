/*
 * Carries out the region kernels for the GFNI processors. The single-constant kernels load 64 or
 * 128 bytes and split them into low and high bytes. They apply the four matrices and xor the
 * product back into the accumulator. Halves256 and Halves512 load one block of a source as its two
 * halves, either splitting them or taking them as already arranged. The Sum templates add many
 * sources into two half-registers per block and write the accumulator once. The Arrange functions
 * store each block's halves in place so later arranged sums skip the split. Each function handles
 * whole blocks only and returns their length.
 */
#include <immintrin.h>

#include "recovery/Gf16Region.h"

// The GFNI kernels: the low bytes of a run of words are gathered into one
// register and their high bytes into another, so that each of the four 8x8
// blocks of the constant's bit matrix is one gf2p8affineqb over a whole
// register; the two halves of the product are then interleaved back into
// words. Compiled for their instruction sets through target attributes and
// only called after the processor was asked for them.

namespace velto::gf16::detail {

#if defined(__x86_64__)

__attribute__((target("gfni,avx2"))) std::size_t MulAddGfniAvx2(const RegionMultiplier::ByteMatrices& m,
                                                                 const std::byte* source, std::byte* accumulator,
                                                                 std::size_t bytes) {
  // gf2p8affineqb applies the matrix found in each byte's own 64-bit lane, so each matrix is
  // copied into every lane.
  const __m256i lowFromLow = _mm256_set1_epi64x(static_cast<long long>(m.lowFromLow));
  const __m256i lowFromHigh = _mm256_set1_epi64x(static_cast<long long>(m.lowFromHigh));
  const __m256i highFromLow = _mm256_set1_epi64x(static_cast<long long>(m.highFromLow));
  const __m256i highFromHigh = _mm256_set1_epi64x(static_cast<long long>(m.highFromHigh));
  // Keeps the low byte of each 16-bit word, so the pack below takes exactly the low bytes.
  const __m256i byteMask = _mm256_set1_epi16(0x00ff);
  // Only whole 64-byte blocks: 200 bytes give 192 here, and the caller handles the other 8.
  const std::size_t whole = bytes & ~std::size_t{63};
  for (std::size_t at = 0; at < whole; at += 64) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + at));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + at + 32));
    // Packing works within each 128-bit lane; the unpacking below undoes the
    // same lane order, so a's words come back in a's place.
    const __m256i lo = _mm256_packus_epi16(_mm256_and_si256(a, byteMask), _mm256_and_si256(b, byteMask));
    // Shifting right by 8 leaves values of at most 255, so packus never saturates and simply
    // gathers the high bytes.
    const __m256i hi = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    // The product's low byte is the matrix image of the low bytes xored with that of the high
    // bytes, and the high byte is formed the same way.
    const __m256i rl = _mm256_xor_si256(_mm256_gf2p8affine_epi64_epi8(lo, lowFromLow, 0),
                                        _mm256_gf2p8affine_epi64_epi8(hi, lowFromHigh, 0));
    const __m256i rh = _mm256_xor_si256(_mm256_gf2p8affine_epi64_epi8(lo, highFromLow, 0),
                                        _mm256_gf2p8affine_epi64_epi8(hi, highFromHigh, 0));
    auto* out = reinterpret_cast<__m256i*>(accumulator + at);
    // unpacklo interleaves the first 8 bytes of each lane of rl and rh, which are a's words, and
    // unpackhi does the same for b's. This mirrors the pack's lane order.
    _mm256_storeu_si256(out, _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(rl, rh)));
    _mm256_storeu_si256(out + 1, _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(rl, rh)));
  }
  return whole;
}

__attribute__((target("gfni,avx512f,avx512bw,avx512vl"))) std::size_t MulAddGfniAvx512(
    const RegionMultiplier::ByteMatrices& m, const std::byte* source, std::byte* accumulator, std::size_t bytes) {
  const __m512i lowFromLow = _mm512_set1_epi64(static_cast<long long>(m.lowFromLow));
  const __m512i lowFromHigh = _mm512_set1_epi64(static_cast<long long>(m.lowFromHigh));
  const __m512i highFromLow = _mm512_set1_epi64(static_cast<long long>(m.highFromLow));
  const __m512i highFromHigh = _mm512_set1_epi64(static_cast<long long>(m.highFromHigh));
  const __m512i byteMask = _mm512_set1_epi16(0x00ff);
  // Whole 128-byte blocks only: 200 bytes give 128 here.
  const std::size_t whole = bytes & ~std::size_t{127};
  for (std::size_t at = 0; at < whole; at += 128) {
    const __m512i a = _mm512_loadu_si512(source + at);
    const __m512i b = _mm512_loadu_si512(source + at + 64);
    // Lane by lane, as in the AVX2 kernel.
    const __m512i lo = _mm512_packus_epi16(_mm512_and_si512(a, byteMask), _mm512_and_si512(b, byteMask));
    const __m512i hi = _mm512_packus_epi16(_mm512_srli_epi16(a, 8), _mm512_srli_epi16(b, 8));
    const __m512i rl = _mm512_xor_si512(_mm512_gf2p8affine_epi64_epi8(lo, lowFromLow, 0),
                                        _mm512_gf2p8affine_epi64_epi8(hi, lowFromHigh, 0));
    const __m512i rh = _mm512_xor_si512(_mm512_gf2p8affine_epi64_epi8(lo, highFromLow, 0),
                                        _mm512_gf2p8affine_epi64_epi8(hi, highFromHigh, 0));
    std::byte* out = accumulator + at;
    // The low 64 bytes are the products of a, and the next 64 bytes are the products of b.
    _mm512_storeu_si512(out, _mm512_xor_si512(_mm512_loadu_si512(out), _mm512_unpacklo_epi8(rl, rh)));
    _mm512_storeu_si512(out + 64, _mm512_xor_si512(_mm512_loadu_si512(out + 64), _mm512_unpackhi_epi8(rl, rh)));
  }
  return whole;
}

namespace {

// A source's 64 bytes as the AVX2 kernels take them: its low bytes in one
// register and its high bytes in another.
__attribute__((target("gfni,avx2"))) inline void Halves256(const std::byte* source, bool arranged, __m256i& lo,
                                                           __m256i& hi) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 32));
  // An arranged block already has its low bytes in the first half and its high bytes in the
  // second, in the same lane order the pack would produce.
  if (arranged) {
    lo = a;
    hi = b;
    return;
  }
  const __m256i byteMask = _mm256_set1_epi16(0x00ff);
  // Gathers the low bytes and the high bytes of the 32 words, as in MulAddGfniAvx2.
  lo = _mm256_packus_epi16(_mm256_and_si256(a, byteMask), _mm256_and_si256(b, byteMask));
  hi = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
}

__attribute__((target("gfni,avx512f,avx512bw,avx512vl"))) inline void Halves512(const std::byte* source,
                                                                                bool arranged, __m512i& lo,
                                                                                __m512i& hi) {
  const __m512i a = _mm512_loadu_si512(source);
  const __m512i b = _mm512_loadu_si512(source + 64);
  if (arranged) {
    lo = a;
    hi = b;
    return;
  }
  const __m512i byteMask = _mm512_set1_epi16(0x00ff);
  lo = _mm512_packus_epi16(_mm512_and_si512(a, byteMask), _mm512_and_si512(b, byteMask));
  hi = _mm512_packus_epi16(_mm512_srli_epi16(a, 8), _mm512_srli_epi16(b, 8));
}

template <bool kArranged>
__attribute__((target("gfni,avx2"))) std::size_t SumAvx2(const RegionMultiplier::ByteMatrices* matrices,
                                                         const std::byte* const* sources, std::size_t count,
                                                         std::byte* accumulator, std::size_t bytes) {
  // Only whole 64-byte blocks are handled. MulAddSum finishes the rest for each source with
  // MulAdd.
  const std::size_t whole = bytes & ~std::size_t{63};
  for (std::size_t at = 0; at < whole; at += 64) {
    // Packing and unpacking move every source's bytes alike, so the sum is
    // kept in halves and interleaved once.
    __m256i sumLow = _mm256_setzero_si256();
    __m256i sumHigh = _mm256_setzero_si256();
    // count is at most 32 when called from MulAddSum, and each source uses its own four matrices.
    for (std::size_t k = 0; k < count; ++k) {
      const RegionMultiplier::ByteMatrices& m = matrices[k];
      __m256i lo;
      __m256i hi;
      // Every source is read at the same offset `at`, so all sources must be at least `whole`
      // bytes long.
      Halves256(sources[k] + at, kArranged, lo, hi);
      // Sums are xor, so adding each source's low-byte share into sumLow gives the low byte of the
      // total.
      sumLow = _mm256_xor_si256(
          sumLow, _mm256_xor_si256(
                      _mm256_gf2p8affine_epi64_epi8(lo, _mm256_set1_epi64x(static_cast<long long>(m.lowFromLow)), 0),
                      _mm256_gf2p8affine_epi64_epi8(hi, _mm256_set1_epi64x(static_cast<long long>(m.lowFromHigh)), 0)));
      sumHigh = _mm256_xor_si256(
          sumHigh,
          _mm256_xor_si256(
              _mm256_gf2p8affine_epi64_epi8(lo, _mm256_set1_epi64x(static_cast<long long>(m.highFromLow)), 0),
              _mm256_gf2p8affine_epi64_epi8(hi, _mm256_set1_epi64x(static_cast<long long>(m.highFromHigh)), 0)));
    }
    auto* out = reinterpret_cast<__m256i*>(accumulator + at);
    // The accumulator is loaded and stored once per block, however many sources there are.
    _mm256_storeu_si256(out, _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(sumLow, sumHigh)));
    _mm256_storeu_si256(out + 1,
                        _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(sumLow, sumHigh)));
  }
  return whole;
}

template <bool kArranged>
__attribute__((target("gfni,avx512f,avx512bw,avx512vl"))) std::size_t SumAvx512(
    const RegionMultiplier::ByteMatrices* matrices, const std::byte* const* sources, std::size_t count,
    std::byte* accumulator, std::size_t bytes) {
  // As in the AVX2 sum, only whole blocks are handled: 300 bytes give 256 here.
  const std::size_t whole = bytes & ~std::size_t{127};
  for (std::size_t at = 0; at < whole; at += 128) {
    // As in the AVX2 kernel, the sum is kept in halves.
    __m512i sumLow = _mm512_setzero_si512();
    __m512i sumHigh = _mm512_setzero_si512();
    for (std::size_t k = 0; k < count; ++k) {
      const RegionMultiplier::ByteMatrices& m = matrices[k];
      __m512i lo;
      __m512i hi;
      // With kArranged known at compile time, the branch inside Halves512 can be dropped from this
      // inner loop.
      Halves512(sources[k] + at, kArranged, lo, hi);
      // 0x96: the xor of all three.
      sumLow = _mm512_ternarylogic_epi64(
          sumLow, _mm512_gf2p8affine_epi64_epi8(lo, _mm512_set1_epi64(static_cast<long long>(m.lowFromLow)), 0),
          _mm512_gf2p8affine_epi64_epi8(hi, _mm512_set1_epi64(static_cast<long long>(m.lowFromHigh)), 0), 0x96);
      // The high-byte half is built the same way, from the two matrices that feed the product's
      // high byte.
      sumHigh = _mm512_ternarylogic_epi64(
          sumHigh, _mm512_gf2p8affine_epi64_epi8(lo, _mm512_set1_epi64(static_cast<long long>(m.highFromLow)), 0),
          _mm512_gf2p8affine_epi64_epi8(hi, _mm512_set1_epi64(static_cast<long long>(m.highFromHigh)), 0), 0x96);
    }
    std::byte* out = accumulator + at;
    // Interleaves the two sums back into words once per block, as MulAddGfniAvx512 does for a
    // single source.
    _mm512_storeu_si512(out, _mm512_xor_si512(_mm512_loadu_si512(out), _mm512_unpacklo_epi8(sumLow, sumHigh)));
    _mm512_storeu_si512(out + 64,
                        _mm512_xor_si512(_mm512_loadu_si512(out + 64), _mm512_unpackhi_epi8(sumLow, sumHigh)));
  }
  return whole;
}

}  // namespace

std::size_t MulAddSumGfniAvx2(const RegionMultiplier::ByteMatrices* matrices, const std::byte* const* sources,
                              std::size_t count, std::byte* accumulator, std::size_t bytes, bool arranged) {
  // Choosing the template once here keeps the arranged test out of the per-source loop.
  return arranged ? SumAvx2<true>(matrices, sources, count, accumulator, bytes)
                  : SumAvx2<false>(matrices, sources, count, accumulator, bytes);
}

std::size_t MulAddSumGfniAvx512(const RegionMultiplier::ByteMatrices* matrices, const std::byte* const* sources,
                                std::size_t count, std::byte* accumulator, std::size_t bytes, bool arranged) {
  return arranged ? SumAvx512<true>(matrices, sources, count, accumulator, bytes)
                  : SumAvx512<false>(matrices, sources, count, accumulator, bytes);
}

__attribute__((target("gfni,avx2"))) std::size_t ArrangeGfniAvx2(std::byte* region, std::size_t bytes) {
  const std::size_t whole = bytes & ~std::size_t{63};
  // Each whole block is rewritten in place as its low bytes, then its high bytes. Any shorter tail
  // stays as words, which is how MulAddSum's MulAdd tail reads it.
  for (std::size_t at = 0; at < whole; at += 64) {
    __m256i lo;
    __m256i hi;
    // arranged = false, so the block is split from its word layout.
    Halves256(region + at, false, lo, hi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(region + at), lo);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(region + at + 32), hi);
  }
  return whole;
}

__attribute__((target("gfni,avx512f,avx512bw,avx512vl"))) std::size_t ArrangeGfniAvx512(std::byte* region,
                                                                                        std::size_t bytes) {
  const std::size_t whole = bytes & ~std::size_t{127};
  for (std::size_t at = 0; at < whole; at += 128) {
    __m512i lo;
    __m512i hi;
    Halves512(region + at, false, lo, hi);
    // The block's first 64 bytes now hold its low bytes and the next 64 its high bytes, the layout
    // Halves512 takes as arranged.
    _mm512_storeu_si512(region + at, lo);
    _mm512_storeu_si512(region + at + 64, hi);
  }
  return whole;
}

#else

// Outside x86-64 these functions handle no bytes; KernelAvailable never offers the GFNI kernels
// there, so they are not selected.
std::size_t MulAddGfniAvx2(const RegionMultiplier::ByteMatrices&, const std::byte*, std::byte*, std::size_t) {
  return 0;
}
std::size_t MulAddGfniAvx512(const RegionMultiplier::ByteMatrices&, const std::byte*, std::byte*, std::size_t) {
  return 0;
}

std::size_t MulAddSumGfniAvx2(const RegionMultiplier::ByteMatrices*, const std::byte* const*, std::size_t, std::byte*,
                              std::size_t, bool) {
  return 0;
}
std::size_t MulAddSumGfniAvx512(const RegionMultiplier::ByteMatrices*, const std::byte* const*, std::size_t,
                                std::byte*, std::size_t, bool) {
  return 0;
}
std::size_t ArrangeGfniAvx2(std::byte*, std::size_t) { return 0; }
std::size_t ArrangeGfniAvx512(std::byte*, std::size_t) { return 0; }

#endif

}  // namespace velto::gf16::detail
