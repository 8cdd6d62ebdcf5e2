/*
 * Keeps sixteen MD5 streams that advance together, either as sixteen library hash objects or as
 * one shared state for the vector kernels. On the vector path, Update passes every lane's bytes to
 * Absorb. Absorb completes partial blocks, runs whole blocks through the chosen kernel and keeps
 * the leftovers. Digest works on a copy of that state, adding the requested zeros and the MD5
 * padding, so a lane can be read out and keep going.
 */
#include "recovery/Md5Lanes.h"

#include <algorithm>
#include <cstring>

#include "common/Verify.h"

namespace velto::par2 {
namespace {

// Digest feeds zeros from this run 4096 bytes at a time, so any count of zeros needs no
// allocation.
constexpr std::array<std::byte, 4096> kZeroBytes{};

// Sets one lane to the MD5 starting words and empties its pending block and byte count; other
// lanes are untouched.
void Start(Md5Lanes::VectorState& v, std::size_t lane) {
  v.words.a[lane] = 0x67452301;
  v.words.b[lane] = 0xefcdab89;
  v.words.c[lane] = 0x98badcfe;
  v.words.d[lane] = 0x10325476;
  v.pendingBytes[lane] = 0;
  v.length[lane] = 0;
}

// Whole blocks go straight from the caller's bytes; a lane's partial block
// waits in `pending` until its next bytes complete it.
using Blocks = void (*)(Md5Lanes::Words&, const std::array<const std::byte*, Md5Lanes::kCount>&,
                       const std::array<std::size_t, Md5Lanes::kCount>&);

// Keeps each lane's blocks in order in three stages: complete pending blocks, run whole blocks
// straight from the input, save the tails. After the first stage a lane has either no pending
// bytes or no input left, so pendingBytes plus its tail always stays under 64.
void Absorb(Md5Lanes::VectorState& v, const Md5Lanes::Inputs& inputs, Blocks kernel) {
  Md5Lanes::Inputs rest = inputs;
  std::array<const std::byte*, Md5Lanes::kCount> data{};
  std::array<std::size_t, Md5Lanes::kCount> blocks{};
  bool topped = false;
  for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
    // length counts every byte given, including those still waiting in pending, because the
    // padding needs the full count.
    v.length[l] += inputs[l].size();
    if (v.pendingBytes[l] == 0 || rest[l].empty()) continue;
    const std::size_t take = std::min(rest[l].size(), 64 - v.pendingBytes[l]);
    std::memcpy(v.pending[l].data() + v.pendingBytes[l], rest[l].data(), take);
    v.pendingBytes[l] += take;
    rest[l] = rest[l].subspan(take);
    if (v.pendingBytes[l] == 64) {
      data[l] = v.pending[l].data();
      blocks[l] = 1;
      v.pendingBytes[l] = 0;
      topped = true;
    }
  }
  // Completed pending blocks must run before the new whole blocks, or a lane's blocks would be
  // hashed out of order; lanes without one get a count of zero and stay unchanged.
  if (topped) kernel(v.words, data, blocks);
  bool any = false;
  for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
    data[l] = rest[l].data();
    blocks[l] = rest[l].size() / 64;
    any = any || blocks[l] > 0;
  }
  if (any) kernel(v.words, data, blocks);
  for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
    // For a lane given 150 bytes with nothing pending, two blocks ran above and the last 22 bytes
    // wait here.
    const std::size_t tail = rest[l].size() % 64;
    if (tail == 0) continue;
    std::memcpy(v.pending[l].data() + v.pendingBytes[l], rest[l].data() + rest[l].size() - tail, tail);
    v.pendingBytes[l] += tail;
  }
}

}  // namespace

bool Md5KernelAvailable(Md5Kernel kernel) {
  switch (kernel) {
    case Md5Kernel::OpenSsl:
      return true;
    case Md5Kernel::Avx2:
#if defined(__x86_64__)
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
    case Md5Kernel::Avx512:
#if defined(__x86_64__)
      // AVX2 is checked too because the AVX-512 kernel is compiled for avx2 together with avx512f
      // and avx512vl.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512vl");
#else
      return false;
#endif
  }
  return false;
}

Md5Kernel BestMd5Kernel() {
  // Worked out on the first call and reused afterwards.
  static const Md5Kernel best = Md5KernelAvailable(Md5Kernel::Avx512) ? Md5Kernel::Avx512
                                : Md5KernelAvailable(Md5Kernel::Avx2) ? Md5Kernel::Avx2
                                                                      : Md5Kernel::OpenSsl;
  return best;
}

const char* Md5KernelName(Md5Kernel kernel) {
  switch (kernel) {
    case Md5Kernel::OpenSsl:
      return "openssl";
    case Md5Kernel::Avx2:
      return "avx2x16";
    case Md5Kernel::Avx512:
      return "avx512x16";
  }
  return "?";
}

Md5Lanes::Md5Lanes(Md5Kernel kernel) : kernel_(kernel) {
  // Construction stops on a kernel this processor cannot run; for OpenSsl blocks_ stays null,
  // since that path never calls it.
  VELTO_VERIFY(Md5KernelAvailable(kernel));
  switch (kernel) {
    case Md5Kernel::OpenSsl: break;
    case Md5Kernel::Avx2: blocks_ = detail::Md5BlocksAvx2; break;
    case Md5Kernel::Avx512: blocks_ = detail::Md5BlocksAvx512; break;
  }
  for (std::size_t l = 0; l < kCount; ++l) Reset(l);
}

Md5Lanes::~Md5Lanes() = default;

void Md5Lanes::Reset(std::size_t lane) {
  VELTO_VERIFY(lane < kCount);
  switch (kernel_) {
    case Md5Kernel::OpenSsl:
      streams_[lane] = std::make_unique<Md5>();
      break;
    case Md5Kernel::Avx2:
    case Md5Kernel::Avx512:
      Start(vector_, lane);
      break;
  }
}

void Md5Lanes::Update(const Inputs& inputs) {
  switch (kernel_) {
    case Md5Kernel::OpenSsl:
      for (std::size_t l = 0; l < kCount; ++l) streams_[l]->Update(inputs[l]);
      break;
    case Md5Kernel::Avx2:
    case Md5Kernel::Avx512:
      Absorb(vector_, inputs, blocks_);
      break;
  }
}

Hash Md5Lanes::Digest(std::size_t lane, std::uint64_t zeros) const {
  VELTO_VERIFY(lane < kCount);
  switch (kernel_) {
    case Md5Kernel::OpenSsl: {
      Md5 copy(*streams_[lane]);
      copy.UpdateZeros(zeros);
      return copy.Finish();
    }
    case Md5Kernel::Avx2:
    case Md5Kernel::Avx512:
      break;
  }
  // A copy, so the method stays const and the lane can keep taking bytes after the digest.
  VectorState v = vector_;
  Inputs inputs{};
  // Only this lane gets input; the others get empty spans and, with zero blocks, stay as they
  // were. The zeros count toward length.
  while (zeros > 0) {
    const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(zeros, kZeroBytes.size()));
    inputs[lane] = std::span(kZeroBytes.data(), step);
    Absorb(v, inputs, blocks_);
    zeros -= step;
  }
  // The padding: a one bit, zeros up to 56 bytes into a block, the length
  // in bits.
  const std::uint64_t bits = v.length[lane] * 8;
  std::array<std::byte, 72> tail{};
  tail[0] = std::byte{0x80};
  // With 10 bytes pending, padding is 46 and 54 bytes are added, filling one block. With 60
  // pending, padding is 60 and 68 bytes make two blocks. The bytes after 0x80 are already zero.
  const std::size_t padding = (v.pendingBytes[lane] < 56 ? 56 : 120) - v.pendingBytes[lane];
  for (std::size_t i = 0; i < 8; ++i) tail[padding + i] = static_cast<std::byte>(bits >> (8 * i));
  inputs[lane] = std::span(tail.data(), padding + 8);
  Absorb(v, inputs, blocks_);
  Hash hash{};
  // The digest is the four words in order, each written least significant byte first.
  const std::uint32_t words[4] = {v.words.a[lane], v.words.b[lane], v.words.c[lane], v.words.d[lane]};
  for (std::size_t w = 0; w < 4; ++w) {
    for (std::size_t i = 0; i < 4; ++i) hash[4 * w + i] = static_cast<std::uint8_t>(words[w] >> (8 * i));
  }
  return hash;
}

}  // namespace velto::par2
