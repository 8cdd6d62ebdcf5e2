/*
 * Accumulates a table-driven transform of a run of 16-bit words. Each little-endian source word
 * maps to the XOR of four table entries, one chosen by each of its nibbles, and that result is
 * XORed into the accumulator at the same offset. The SSSE3 and AVX2 kernels follow one method at
 * different register widths. Each handles only whole chunks and returns how many leading bytes it
 * covered, so the caller finishes the rest.
 */
#include <immintrin.h>

#include "recovery/Gf16Region.h"

// Each kernel is compiled for its own instruction set through target
// attributes and only called after the processor was asked for it.

namespace velto::gf16::detail {

#if defined(__x86_64__)

__attribute__((target("ssse3"))) std::size_t MulAddSsse3(
    const RegionMultiplier::NibbleTables& tables, const std::byte* source,
    std::byte* accumulator, std::size_t bytes) {
  // The tables are read with aligned loads, so each 16-byte table must start on a 16-byte
  // boundary; source and accumulator use unaligned loads and need no alignment.
  __m128i low[4];
  __m128i high[4];
  for (int i = 0; i < 4; ++i) {
    low[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(tables.low[i].data()));
    high[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(tables.high[i].data()));
  }
  const __m128i byteMask = _mm_set1_epi16(0x00ff);
  const __m128i nibbleMask = _mm_set1_epi8(0x0f);
  // Only whole 32-byte chunks of 16 words are handled: for bytes = 100, whole = 96, three passes
  // run, 96 is returned and the last 4 bytes are left to the caller.
  const std::size_t whole = bytes & ~std::size_t{31};
  for (std::size_t at = 0; at < whole; at += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at + 16));
    // The 16 words' low bytes in one register, their high bytes in another.
    const __m128i lo = _mm_packus_epi16(_mm_and_si128(a, byteMask), _mm_and_si128(b, byteMask));
    // Masking to 0x00ff before packing keeps every value under 256, so the saturating pack never
    // clips; the shift by 8 does the same for the high bytes.
    const __m128i hi = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
    const __m128i n0 = _mm_and_si128(lo, nibbleMask);
    // The 16-bit shift drags bits of the neighbouring byte into each byte's top nibble, and the
    // mask clears them; n0 to n3 are each word's nibbles from least to most significant.
    const __m128i n1 = _mm_and_si128(_mm_srli_epi16(lo, 4), nibbleMask);
    const __m128i n2 = _mm_and_si128(hi, nibbleMask);
    const __m128i n3 = _mm_and_si128(_mm_srli_epi16(hi, 4), nibbleMask);
    // Each shuffle looks up sixteen entries at once, indexed by one nibble; rl is the XOR of the
    // four low-byte lookups for every word, and rh the same for the high bytes.
    const __m128i rl = _mm_xor_si128(
        _mm_xor_si128(_mm_shuffle_epi8(low[0], n0), _mm_shuffle_epi8(low[1], n1)),
        _mm_xor_si128(_mm_shuffle_epi8(low[2], n2), _mm_shuffle_epi8(low[3], n3)));
    const __m128i rh = _mm_xor_si128(
        _mm_xor_si128(_mm_shuffle_epi8(high[0], n0), _mm_shuffle_epi8(high[1], n1)),
        _mm_xor_si128(_mm_shuffle_epi8(high[2], n2), _mm_shuffle_epi8(high[3], n3)));
    auto* out = reinterpret_cast<__m128i*>(accumulator + at);
    // Interleaving rl and rh byte by byte rebuilds little-endian words: the low half gives the
    // words that came from a, the high half those from b, each XORed into the accumulator rather
    // than stored over it.
    _mm_storeu_si128(out, _mm_xor_si128(_mm_loadu_si128(out), _mm_unpacklo_epi8(rl, rh)));
    _mm_storeu_si128(out + 1, _mm_xor_si128(_mm_loadu_si128(out + 1), _mm_unpackhi_epi8(rl, rh)));
  }
  return whole;
}

__attribute__((target("avx2"))) std::size_t MulAddAvx2(
    const RegionMultiplier::NibbleTables& tables, const std::byte* source,
    std::byte* accumulator, std::size_t bytes) {
  __m256i low[4];
  __m256i high[4];
  for (int i = 0; i < 4; ++i) {
    // vpshufb looks up only within each 128-bit lane, so each 16-byte table is copied into both
    // lanes.
    low[i] = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(tables.low[i].data())));
    high[i] = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(tables.high[i].data())));
  }
  const __m256i byteMask = _mm256_set1_epi16(0x00ff);
  const __m256i nibbleMask = _mm256_set1_epi8(0x0f);
  // Chunks are 64 bytes here: for bytes = 100, one pass runs and 64 is returned.
  const std::size_t whole = bytes & ~std::size_t{63};
  for (std::size_t at = 0; at < whole; at += 64) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + at));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + at + 32));
    // Packing works within each 128-bit lane; the unpacking below undoes the
    // same lane order, so a's words come back in a's place.
    const __m256i lo =
        _mm256_packus_epi16(_mm256_and_si256(a, byteMask), _mm256_and_si256(b, byteMask));
    const __m256i hi = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    const __m256i n0 = _mm256_and_si256(lo, nibbleMask);
    const __m256i n1 = _mm256_and_si256(_mm256_srli_epi16(lo, 4), nibbleMask);
    const __m256i n2 = _mm256_and_si256(hi, nibbleMask);
    const __m256i n3 = _mm256_and_si256(_mm256_srli_epi16(hi, 4), nibbleMask);
    const __m256i rl = _mm256_xor_si256(
        _mm256_xor_si256(_mm256_shuffle_epi8(low[0], n0), _mm256_shuffle_epi8(low[1], n1)),
        _mm256_xor_si256(_mm256_shuffle_epi8(low[2], n2), _mm256_shuffle_epi8(low[3], n3)));
    const __m256i rh = _mm256_xor_si256(
        _mm256_xor_si256(_mm256_shuffle_epi8(high[0], n0), _mm256_shuffle_epi8(high[1], n1)),
        _mm256_xor_si256(_mm256_shuffle_epi8(high[2], n2), _mm256_shuffle_epi8(high[3], n3)));
    auto* out = reinterpret_cast<__m256i*>(accumulator + at);
    _mm256_storeu_si256(out,
                        _mm256_xor_si256(_mm256_loadu_si256(out), _mm256_unpacklo_epi8(rl, rh)));
    _mm256_storeu_si256(
        out + 1, _mm256_xor_si256(_mm256_loadu_si256(out + 1), _mm256_unpackhi_epi8(rl, rh)));
  }
  return whole;
}

#else

// Off x86-64 these report zero bytes handled, so the caller processes the whole run itself.
std::size_t MulAddSsse3(const RegionMultiplier::NibbleTables&, const std::byte*, std::byte*,
                        std::size_t) {
  return 0;
}
std::size_t MulAddAvx2(const RegionMultiplier::NibbleTables&, const std::byte*, std::byte*,
                       std::size_t) {
  return 0;
}

#endif

}  // namespace velto::gf16::detail
