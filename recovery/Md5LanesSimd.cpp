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

#define VELTO_AVX2 __attribute__((target("avx2"), always_inline)) inline

VELTO_AVX2 __m256i Load(const std::uint32_t* at) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(at)); }
VELTO_AVX2 void Store(std::uint32_t* at, __m256i x) { _mm256_store_si256(reinterpret_cast<__m256i*>(at), x); }
VELTO_AVX2 __m256i Add(__m256i x, __m256i y) { return _mm256_add_epi32(x, y); }

// The four round functions, with as few dependent operations on b (the
// newest word) as possible.
VELTO_AVX2 __m256i F2(__m256i b, __m256i c, __m256i d) {
  return _mm256_xor_si256(d, _mm256_and_si256(b, _mm256_xor_si256(c, d)));
}
VELTO_AVX2 __m256i G2(__m256i b, __m256i c, __m256i d) {
  return _mm256_or_si256(_mm256_and_si256(b, d), _mm256_andnot_si256(d, c));
}
VELTO_AVX2 __m256i H2(__m256i b, __m256i c, __m256i d) { return _mm256_xor_si256(b, _mm256_xor_si256(c, d)); }
VELTO_AVX2 __m256i I2(__m256i b, __m256i c, __m256i d) {
  return _mm256_xor_si256(c, _mm256_or_si256(b, _mm256_xor_si256(d, _mm256_set1_epi32(-1))));
}

// AVX-512 on 256-bit registers: a rotate in one instruction and each round
// function in one three-input logic instruction (its truth table below), so
// a step's chain on b is four instructions long instead of six.
#define VELTO_AVX512 __attribute__((target("avx2,avx512f,avx512vl"), always_inline)) inline
VELTO_AVX512 __m256i F5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0xca); }
VELTO_AVX512 __m256i G5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0xe4); }
VELTO_AVX512 __m256i H5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0x96); }
VELTO_AVX512 __m256i I5(__m256i b, __m256i c, __m256i d) { return _mm256_ternarylogic_epi32(b, c, d, 0x39); }

// Eight rows of eight words in, eight columns out: word j of every lane.
VELTO_AVX2 void Transpose(__m256i r[8]) {
  const __m256i t0 = _mm256_unpacklo_epi32(r[0], r[1]);
  const __m256i t1 = _mm256_unpackhi_epi32(r[0], r[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(r[2], r[3]);
  const __m256i t3 = _mm256_unpackhi_epi32(r[2], r[3]);
  const __m256i t4 = _mm256_unpacklo_epi32(r[4], r[5]);
  const __m256i t5 = _mm256_unpackhi_epi32(r[4], r[5]);
  const __m256i t6 = _mm256_unpacklo_epi32(r[6], r[7]);
  const __m256i t7 = _mm256_unpackhi_epi32(r[6], r[7]);
  const __m256i u0 = _mm256_unpacklo_epi64(t0, t2);
  const __m256i u1 = _mm256_unpackhi_epi64(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi64(t1, t3);
  const __m256i u3 = _mm256_unpackhi_epi64(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi64(t4, t6);
  const __m256i u5 = _mm256_unpackhi_epi64(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi64(t5, t7);
  const __m256i u7 = _mm256_unpackhi_epi64(t5, t7);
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

#undef VELTO_AVX2

#else

void Md5BlocksAvx2(Md5Lanes::Words&, const std::array<const std::byte*, Md5Lanes::kCount>&,
                   const std::array<std::size_t, Md5Lanes::kCount>&) {}
void Md5BlocksAvx512(Md5Lanes::Words&, const std::array<const std::byte*, Md5Lanes::kCount>&,
                     const std::array<std::size_t, Md5Lanes::kCount>&) {}

#endif

}  // namespace velto::par2::detail
