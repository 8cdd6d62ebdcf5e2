/*
 * Provides the two sixteen-lane MD5 block kernels, built from inline helpers, round functions, an
 * 8x8 word transpose and a macro table of all 64 MD5 steps. The shared body is included twice,
 * first with the AVX2 macros and then with the AVX-512 ones. Each time the macros set the function
 * name, target, rotate and round functions. Lanes 0 to 7 and 8 to 15 are two register groups,
 * suffixed 0 and 1 in the step macros. Off x86-64 both kernels are empty.
 */
#include <immintrin.h>

#include <algorithm>

#include "recovery/Md5Lanes.h"

// Each kernel is compiled for its instruction set through target attributes
// and only called after the processor was asked for it, as the region
// kernels are.

namespace velto::par2::detail {

#if defined(__x86_64__)

namespace {

constexpr std::array<std::byte, 64> kIdleBlock{};

// Each helper carries the target so its intrinsics compile in a file not built for AVX2, and
// always_inline folds it into the kernels built for the same target.
#define VELTO_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Aligned loads and stores: each Words array is 32-byte aligned and holds sixteen 4-byte words, so
// a[0] and a[8] both sit on 32-byte boundaries.
VELTO_AVX2 __m256i Load(const std::uint32_t* at) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(at)); }
VELTO_AVX2 void Store(std::uint32_t* at, __m256i x) { _mm256_store_si256(reinterpret_cast<__m256i*>(at), x); }
VELTO_AVX2 __m256i Add(__m256i x, __m256i y) { return _mm256_add_epi32(x, y); }

// The four round functions, with as few dependent operations on b (the
// newest word) as possible.
VELTO_AVX2 __m256i F2(__m256i b, __m256i c, __m256i d) {
  // Equal to (b & c) | (~b & d), taking c where b is set and d elsewhere, with one fewer operation
  // after b is known.
  return _mm256_xor_si256(d, _mm256_and_si256(b, _mm256_xor_si256(c, d)));
}
VELTO_AVX2 __m256i G2(__m256i b, __m256i c, __m256i d) {
  // Takes b where d is set and c elsewhere.
  return _mm256_or_si256(_mm256_and_si256(b, d), _mm256_andnot_si256(d, c));
}
VELTO_AVX2 __m256i H2(__m256i b, __m256i c, __m256i d) { return _mm256_xor_si256(b, _mm256_xor_si256(c, d)); }
VELTO_AVX2 __m256i I2(__m256i b, __m256i c, __m256i d) {
  // XOR with all ones gives the bitwise not of d, as AVX2 has no not instruction.
  return _mm256_xor_si256(c, _mm256_or_si256(b, _mm256_xor_si256(d, _mm256_set1_epi32(-1))));
}

// AVX-512 on 256-bit registers: a rotate in one instruction and each round
// function in one three-input logic instruction (its truth table below), so
// a step's chain on b is four instructions long instead of six.
#define VELTO_AVX512 __attribute__((target("avx2,avx512f,avx512vl"), always_inline)) inline
// The immediate is an eight-entry truth table indexed by the bits of the three arguments in the
// order given, so swapping b, c or d changes the function.
VELTO_AVX512 __m256i F5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0xca); }
VELTO_AVX512 __m256i G5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0xe4); }
VELTO_AVX512 __m256i H5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0x96); }
VELTO_AVX512 __m256i I5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0x39); }

// Eight rows of eight words in, eight columns out: word j of every lane.
VELTO_AVX2 void Transpose(__m256i r[8]) {
  // First pass: 32-bit interleaves pair rows 0 and 1, 2 and 3, 4 and 5, 6 and 7, each within its
  // own 128-bit halves.
  const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]);
  const __m256i t1 = _mm256_unpackhi_epi32(r[0], r[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]);
  const __m256i t3 = _mm256_unpackhi_epi32(r[2], r[3]);
  const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]);
  const __m256i t5 = _mm256_unpackhi_epi32(r[4], r[5]);
  const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]);
  const __m256i t7 = _mm256_unpackhi_epi32(r[6], r[7]);
  // Second pass: 64-bit interleaves put one word from four rows in each 128-bit half; u0's low
  // half holds word 0 of rows 0 to 3, and its high half word 4 of those rows.
  const __m256i u0 = _mm256_unpacklo_epi64(t0, t2);
  const __m256i u1 = _mm256_unpackhi_epi64(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi64(t1, t3);
  const __m256i u3 = _mm256_unpackhi_epi64(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi64(t4, t6);
  const __m256i u5 = _mm256_unpackhi_epi64(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi64(t5, t7);
  const __m256i u7 = _mm256_unpackhi_epi64(t5, t7);
  // 0x20 joins the low halves of u0 to u3 with those of u4 to u7, and 0x31 the high halves, so
  // r[0] ends as word 0 of rows 0 to 7 and r[4] as word 4.
  r[0] = _mm256_permute2x128_si256(u0, u4, 0x20);
  r[1] = _mm256_permute2x128_si256(u1, u5, 0x20);
  r[2] = _mm256_permute2x128_si256(u2, u6, 0x20);
  r[3] = _mm256_permute2x128_si256(u3, u7, 0x20);
  r[4] = _mm256_permute2x128_si256(u0, u4, 0x31);
  r[5] = _mm256_permute2x128_si256(u1, u5, 0x31);
  r[6] = _mm256_permute2x128_si256(u2, u6, 0x31);
  r[7] = _mm256_permute2x128_si256(u3, u7, 0x31);
}

}  // namespace

// MD5's 64 steps: round function, the words in their turn, the message
// word, the rotation and the constant.
#define VELTO_MD5_ALL_STEPS(STEP) \
  STEP(VELTO_MD5_F, a, b, c, d, 0, 7, 0xd76aa478u) \
  STEP(VELTO_MD5_F, d, a, b, c, 1, 12, 0xe8c7b756u) \
  STEP(VELTO_MD5_F, c, d, a, b, 2, 17, 0x242070dbu) \
  STEP(VELTO_MD5_F, b, c, d, a, 3, 22, 0xc1bdceeeu) \
  STEP(VELTO_MD5_F, a, b, c, d, 4, 7, 0xf57c0fafu) \
  STEP(VELTO_MD5_F, d, a, b, c, 5, 12, 0x4787c62au) \
  STEP(VELTO_MD5_F, c, d, a, b, 6, 17, 0xa8304613u) \
  STEP(VELTO_MD5_F, b, c, d, a, 7, 22, 0xfd469501u) \
  STEP(VELTO_MD5_F, a, b, c, d, 8, 7, 0x698098d8u) \
  STEP(VELTO_MD5_F, d, a, b, c, 9, 12, 0x8b44f7afu) \
  STEP(VELTO_MD5_F, c, d, a, b, 10, 17, 0xffff5bb1u) \
  STEP(VELTO_MD5_F, b, c, d, a, 11, 22, 0x895cd7beu) \
  STEP(VELTO_MD5_F, a, b, c, d, 12, 7, 0x6b901122u) \
  STEP(VELTO_MD5_F, d, a, b, c, 13, 12, 0xfd987193u) \
  STEP(VELTO_MD5_F, c, d, a, b, 14, 17, 0xa679438eu) \
  STEP(VELTO_MD5_F, b, c, d, a, 15, 22, 0x49b40821u) \
  STEP(VELTO_MD5_G, a, b, c, d, 1, 5, 0xf61e2562u) \
  STEP(VELTO_MD5_G, d, a, b, c, 6, 9, 0xc040b340u) \
  STEP(VELTO_MD5_G, c, d, a, b, 11, 14, 0x265e5a51u) \
  STEP(VELTO_MD5_G, b, c, d, a, 0, 20, 0xe9b6c7aau) \
  STEP(VELTO_MD5_G, a, b, c, d, 5, 5, 0xd62f105du) \
  STEP(VELTO_MD5_G, d, a, b, c, 10, 9, 0x02441453u) \
  STEP(VELTO_MD5_G, c, d, a, b, 15, 14, 0xd8a1e681u) \
  STEP(VELTO_MD5_G, b, c, d, a, 4, 20, 0xe7d3fbc8u) \
  STEP(VELTO_MD5_G, a, b, c, d, 9, 5, 0x21e1cde6u) \
  STEP(VELTO_MD5_G, d, a, b, c, 14, 9, 0xc33707d6u) \
  STEP(VELTO_MD5_G, c, d, a, b, 3, 14, 0xf4d50d87u) \
  STEP(VELTO_MD5_G, b, c, d, a, 8, 20, 0x455a14edu) \
  STEP(VELTO_MD5_G, a, b, c, d, 13, 5, 0xa9e3e905u) \
  STEP(VELTO_MD5_G, d, a, b, c, 2, 9, 0xfcefa3f8u) \
  STEP(VELTO_MD5_G, c, d, a, b, 7, 14, 0x676f02d9u) \
  STEP(VELTO_MD5_G, b, c, d, a, 12, 20, 0x8d2a4c8au) \
  STEP(VELTO_MD5_H, a, b, c, d, 5, 4, 0xfffa3942u) \
  STEP(VELTO_MD5_H, d, a, b, c, 8, 11, 0x8771f681u) \
  STEP(VELTO_MD5_H, c, d, a, b, 11, 16, 0x6d9d6122u) \
  STEP(VELTO_MD5_H, b, c, d, a, 14, 23, 0xfde5380cu) \
  STEP(VELTO_MD5_H, a, b, c, d, 1, 4, 0xa4beea44u) \
  STEP(VELTO_MD5_H, d, a, b, c, 4, 11, 0x4bdecfa9u) \
  STEP(VELTO_MD5_H, c, d, a, b, 7, 16, 0xf6bb4b60u) \
  STEP(VELTO_MD5_H, b, c, d, a, 10, 23, 0xbebfbc70u) \
  STEP(VELTO_MD5_H, a, b, c, d, 13, 4, 0x289b7ec6u) \
  STEP(VELTO_MD5_H, d, a, b, c, 0, 11, 0xeaa127fau) \
  STEP(VELTO_MD5_H, c, d, a, b, 3, 16, 0xd4ef3085u) \
  STEP(VELTO_MD5_H, b, c, d, a, 6, 23, 0x04881d05u) \
  STEP(VELTO_MD5_H, a, b, c, d, 9, 4, 0xd9d4d039u) \
  STEP(VELTO_MD5_H, d, a, b, c, 12, 11, 0xe6db99e5u) \
  STEP(VELTO_MD5_H, c, d, a, b, 15, 16, 0x1fa27cf8u) \
  STEP(VELTO_MD5_H, b, c, d, a, 2, 23, 0xc4ac5665u) \
  STEP(VELTO_MD5_I, a, b, c, d, 0, 6, 0xf4292244u) \
  STEP(VELTO_MD5_I, d, a, b, c, 7, 10, 0x432aff97u) \
  STEP(VELTO_MD5_I, c, d, a, b, 14, 15, 0xab9423a7u) \
  STEP(VELTO_MD5_I, b, c, d, a, 5, 21, 0xfc93a039u) \
  STEP(VELTO_MD5_I, a, b, c, d, 12, 6, 0x655b59c3u) \
  STEP(VELTO_MD5_I, d, a, b, c, 3, 10, 0x8f0ccc92u) \
  STEP(VELTO_MD5_I, c, d, a, b, 10, 15, 0xffeff47du) \
  STEP(VELTO_MD5_I, b, c, d, a, 1, 21, 0x85845dd1u) \
  STEP(VELTO_MD5_I, a, b, c, d, 8, 6, 0x6fa87e4fu) \
  STEP(VELTO_MD5_I, d, a, b, c, 15, 10, 0xfe2ce6e0u) \
  STEP(VELTO_MD5_I, c, d, a, b, 6, 15, 0xa3014314u) \
  STEP(VELTO_MD5_I, b, c, d, a, 13, 21, 0x4e0811a1u) \
  STEP(VELTO_MD5_I, a, b, c, d, 4, 6, 0xf7537e82u) \
  STEP(VELTO_MD5_I, d, a, b, c, 11, 10, 0xbd3af235u) \
  STEP(VELTO_MD5_I, c, d, a, b, 2, 15, 0x2ad7d2bbu) \
  STEP(VELTO_MD5_I, b, c, d, a, 9, 21, 0xeb86d391u)

// One step for the first group of eight lanes, or for both.
#define VELTO_MD5_STEP1(FN, A, B, C, D, G, S, K)                                                   \
  A##0 = Add(B##0, VELTO_MD5_ROTL(Add(FN(B##0, C##0, D##0),                                        \
                                      Add(A##0, Add(m0[G], _mm256_set1_epi32(static_cast<int>(K))))), \
                                  S));
// Each step sets A to B plus F(B, C, D) + A + message word G + K rotated left by S. A0 to D0 and
// m0 serve lanes 0 to 7, and A1 to D1 and m1 serve lanes 8 to 15. The two groups share one
// broadcast constant, and their chains are independent of each other, so their instructions can
// overlap.
#define VELTO_MD5_STEP2(FN, A, B, C, D, G, S, K)                                                   \
  {                                                                                                \
    const __m256i k = _mm256_set1_epi32(static_cast<int>(K));                                      \
    A##0 = Add(B##0, VELTO_MD5_ROTL(Add(FN(B##0, C##0, D##0), Add(A##0, Add(m0[G], k))), S));      \
    A##1 = Add(B##1, VELTO_MD5_ROTL(Add(FN(B##1, C##1, D##1), Add(A##1, Add(m1[G], k))), S));      \
  }

// In the AVX2 build the rotate is two shifts and an OR; every step's S lies between 4 and 23, so
// 32 - S never asks for a shift of 32.
#define VELTO_MD5_TARGET __attribute__((target("avx2")))
#define VELTO_MD5_NAME Md5BlocksAvx2
#define VELTO_MD5_ROTL(x, s) _mm256_or_si256(_mm256_slli_epi32(x, s), _mm256_srli_epi32(x, 32 - (s)))
#define VELTO_MD5_F F2
#define VELTO_MD5_G G2
#define VELTO_MD5_H H2
#define VELTO_MD5_I I2
#include "recovery/Md5LanesBody.inc"
#undef VELTO_MD5_TARGET
#undef VELTO_MD5_NAME
#undef VELTO_MD5_ROTL
#undef VELTO_MD5_F
#undef VELTO_MD5_G
#undef VELTO_MD5_H
#undef VELTO_MD5_I

// The AVX-512 build rotates with one instruction on 256-bit registers, which needs avx512vl, and
// uses the ternary-logic round functions.
#define VELTO_MD5_TARGET __attribute__((target("avx2,avx512f,avx512vl")))
#define VELTO_MD5_NAME Md5BlocksAvx512
#define VELTO_MD5_ROTL(x, s) _mm256_rol_epi32(x, s)
#define VELTO_MD5_F F5
#define VELTO_MD5_G G5
#define VELTO_MD5_H H5
#define VELTO_MD5_I I5
#include "recovery/Md5LanesBody.inc"
#undef VELTO_MD5_TARGET
#undef VELTO_MD5_NAME
#undef VELTO_MD5_ROTL
#undef VELTO_MD5_F
#undef VELTO_MD5_G
#undef VELTO_MD5_H
#undef VELTO_MD5_I
#undef VELTO_AVX512
#undef VELTO_MD5_ALL_STEPS
#undef VELTO_MD5_STEP1
#undef VELTO_MD5_STEP2

#undef VELTO_AVX2

#else

// Off x86-64 these do nothing; Md5KernelAvailable reports both kernels missing there, so the
// constructor's check keeps them from being chosen.
void Md5BlocksAvx2(Md5Lanes::Words&, const std::array<const std::byte*, Md5Lanes::kCount>&,
                   const std::array<std::size_t, Md5Lanes::kCount>&) {}
void Md5BlocksAvx512(Md5Lanes::Words&, const std::array<const std::byte*, Md5Lanes::kCount>&,
                     const std::array<std::size_t, Md5Lanes::kCount>&) {}

#endif

}  // namespace velto::par2::detail
