/*
 * Checks the GF(2^16) region multipliers: each kernel must agree byte for byte with the portable
 * one, and the portable one is checked word by word against the scalar Multiply. A region is read
 * as little-endian 16-bit words, and MulAdd XORs the constant times each source word into the
 * matching sum word. The parameterised suite runs every kernel and skips those the processor
 * lacks. It covers many lengths, misaligned starts, multi-source sums, the arranged layout and
 * chunked calls through MulAddAt. A last test pins how ChooseKernel falls back when the named
 * kernel is missing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "recovery/Gf16.h"
#include "recovery/Gf16Region.h"

namespace velto::gf16 {
namespace {

// The parameterised suite runs over all five, and the kernel-choice test round-trips each one's
// name through KernelNamed.
constexpr RegionKernel kAllKernels[] = {RegionKernel::Portable, RegionKernel::Ssse3, RegionKernel::Avx2,
                                        RegionKernel::GfniAvx2, RegionKernel::GfniAvx512};

// Fills count bytes from the caller's engine, so the same seed always gives the same bytes; the
// std::byte cast keeps only the low byte of each draw.
std::vector<std::byte> RandomBytes(std::size_t count, std::mt19937& random) {
  std::vector<std::byte> bytes(count);
  for (auto& b : bytes) b = static_cast<std::byte>(random());
  return bytes;
}

// Reads the word at bytes low byte first, so the bytes {0x34, 0x12} give 0x1234; two readable
// bytes are required.
Element WordAt(const std::byte* bytes) {
  return static_cast<Element>(std::to_integer<unsigned>(bytes[0]) | std::to_integer<unsigned>(bytes[1]) << 8);
}

// Constants that make every kind of matrix: none, the identity, all bits,
// the ones that carry into the polynomial, and random ones.
std::vector<Element> Constants() {
  std::vector<Element> constants = {0, 1, 2, 0x8000, 0x8805, 0xffff};
  std::mt19937 random(3);
  // The random constants use their own fixed seed, so every test sees the same sixteen constants
  // in the same order.
  for (int i = 0; i < 10; ++i) constants.push_back(static_cast<Element>(random()));
  return constants;
}

// Below one block, whole blocks of every kernel, one word over, large.
constexpr std::size_t kLengths[] = {0,  2,   30,  32,  34,  62,  64,   66,   126,   128,
                                    130, 254, 256, 258, 1000, 4098, 65536, 65538, 100002};

// 4098 bytes is 2049 words, and each sum word must equal its old value XOR the constant times the
// source word, because field addition is XOR.
TEST(Gf16PortableRegion, AddsTheProductOfEveryWord) {
  std::mt19937 random(11);
  for (const Element constant : Constants()) {
    const std::vector<std::byte> source = RandomBytes(4098, random);
    std::vector<std::byte> sum = RandomBytes(4098, random);
    // Kept because MulAdd overwrites sum in place, and the expected word needs the old value.
    const std::vector<std::byte> before = sum;
    RegionMultiplier(constant, RegionKernel::Portable).MulAdd(source.data(), sum.data(), source.size());
    for (std::size_t at = 0; at < source.size(); at += 2) {
      ASSERT_EQ(WordAt(&sum[at]), WordAt(&before[at]) ^ Multiply(constant, WordAt(&source[at])))
          << "constant " << constant << ", word " << at / 2;
    }
  }
}

// Fixture for the per-kernel suite. SetUp skips any test whose kernel KernelAvailable reports
// missing, so the suite still passes on processors without the wider instructions.
class RegionKernels : public ::testing::TestWithParam<RegionKernel> {
 protected:
  void SetUp() override {
    if (!KernelAvailable(GetParam())) GTEST_SKIP() << KernelName(GetParam()) << " is not on this processor";
  }
};

// Every length at every start within a vector (both regions off their
// alignment alike and apart), compared with the portable kernel; the bytes
// around the region must stay as they were.
TEST_P(RegionKernels, MatchesThePortableKernelForEveryLengthAndStart) {
  std::mt19937 random(static_cast<unsigned>(GetParam()) + 17);
  // The source must hold the largest length plus the largest source offset (33). Each test copies
  // bytes + 128 of start, so a sum placed up to 63 bytes in still has untouched bytes on both
  // sides to compare.
  const std::vector<std::byte> source = RandomBytes(kLengths[std::size(kLengths) - 1] + 64, random);
  const std::vector<std::byte> start = RandomBytes(source.size() + 64, random);
  for (const Element constant : Constants()) {
    const RegionMultiplier kernel(constant, GetParam());
    const RegionMultiplier portable(constant, RegionKernel::Portable);
    for (const std::size_t bytes : kLengths) {
      // Start offsets: both aligned, both off by the same amount, and apart in either direction.
      for (const auto& [sourceAt, sumAt] : {std::pair{0, 0}, {1, 1}, {3, 0}, {0, 5}, {33, 63}}) {
        std::vector<std::byte> got(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(bytes + 128));
        std::vector<std::byte> want = got;
        kernel.MulAdd(source.data() + sourceAt, got.data() + sumAt, bytes);
        portable.MulAdd(source.data() + sourceAt, want.data() + sumAt, bytes);
        // The whole buffers are compared, so a kernel fails if it writes past either end of the
        // region, as well as if it computes a wrong word.
        ASSERT_EQ(got, want) << KernelName(GetParam()) << ": constant " << constant << ", " << bytes
                             << " bytes, source at +" << sourceAt << ", sum at +" << sumAt;
      }
    }
  }
}

// Sums of none, one, a few, and more sources than a kernel takes at once,
// each source at its own misaligned start.
TEST_P(RegionKernels, AddsASumOfProductsAsTheProductsOneByOne) {
  std::mt19937 random(static_cast<unsigned>(GetParam()) + 29);
  const std::vector<Element> constants = Constants();
  const std::vector<std::byte> pool = RandomBytes(kLengths[std::size(kLengths) - 1] + 4096, random);
  const std::vector<std::byte> start = RandomBytes(pool.size(), random);
  // A count of 0 checks that an empty sum leaves the region exactly as it was.
  for (const std::size_t count : {0u, 1u, 3u, 33u}) {
    std::vector<RegionMultiplier> kernels;
    std::vector<RegionMultiplier> portables;
    std::vector<const std::byte*> sources;
    for (std::size_t k = 0; k < count; ++k) {
      kernels.emplace_back(constants[k % constants.size()], GetParam());
      portables.emplace_back(constants[k % constants.size()], RegionKernel::Portable);
      // Source k starts (97 * k) % 4001 bytes into pool, so the starts differ and many are odd;
      // for k = 33 that is 3201. Pool's extra 4096 bytes keep every source in range.
      sources.push_back(pool.data() + 97 * k % 4001);
    }
    for (const std::size_t bytes : kLengths) {
      // The sum starts one byte into got, leaving one byte before it and 63 after it that must
      // come out unchanged.
      std::vector<std::byte> got(start.begin() + 3, start.begin() + 3 + static_cast<std::ptrdiff_t>(bytes + 64));
      std::vector<std::byte> want = got;
      // MulAddSum takes the multipliers by pointer, one per source, in the same order as sources.
      std::vector<const RegionMultiplier*> each;
      for (const RegionMultiplier& kernel : kernels) each.push_back(&kernel);
      RegionMultiplier::MulAddSum(each, sources, got.data() + 1, bytes);
      // The reference adds the products one at a time with the portable kernel; since XOR is
      // commutative, the order does not matter.
      for (std::size_t k = 0; k < count; ++k) portables[k].MulAdd(sources[k], want.data() + 1, bytes);
      ASSERT_EQ(got, want) << KernelName(GetParam()) << ": " << count << " sources of " << bytes << " bytes";
    }
  }
}

// Arranged once, the sources are summed a column at a time, the last column
// the region's tail.
TEST_P(RegionKernels, SumsOverArrangedSourcesColumnByColumn) {
  std::mt19937 random(static_cast<unsigned>(GetParam()) + 41);
  const std::vector<Element> constants = Constants();
  for (const std::size_t count : {1u, 5u, 33u}) {
    std::vector<RegionMultiplier> kernels;
    std::vector<const RegionMultiplier*> each;
    std::vector<RegionMultiplier> portables;
    for (std::size_t k = 0; k < count; ++k) {
      kernels.emplace_back(constants[k % constants.size()], GetParam());
      portables.emplace_back(constants[k % constants.size()], RegionKernel::Portable);
    }
    for (const RegionMultiplier& kernel : kernels) each.push_back(&kernel);
    for (const std::size_t bytes : kLengths) {
      std::vector<std::vector<std::byte>> regions;
      std::vector<std::byte> want = RandomBytes(bytes, random);
      std::vector<std::byte> got = want;
      for (std::size_t k = 0; k < count; ++k) {
        regions.push_back(RandomBytes(bytes, random));
        // want is computed before Arrange is handed the region's own storage, because the arranged
        // bytes are only read back through Layout::Arranged.
        portables[k].MulAdd(regions[k].data(), want.data(), bytes);
        RegionMultiplier::Arrange(GetParam(), regions[k].data(), bytes);
      }
      // Columns are 384 bytes, at the same offset into every arranged source and into the sum. For
      // 1000 bytes the columns are 384, 384 and 232.
      for (std::size_t column = 0; column < bytes; column += 384) {
        std::vector<const std::byte*> sources;
        for (const auto& region : regions) sources.push_back(region.data() + column);
        RegionMultiplier::MulAddSum(each, sources, got.data() + column, std::min<std::size_t>(384, bytes - column),
                                    RegionMultiplier::Layout::Arranged);
      }
      ASSERT_EQ(got, want) << KernelName(GetParam()) << ": " << count << " sources of " << bytes << " bytes";
    }
  }
}

// MulAddAt takes the chunk's offset within the whole region, so chunks that start or end mid-word
// must add up to one pass over all 3000 bytes.
TEST_P(RegionKernels, ChunksSplittingWordsAddUpToTheWholeRegion) {
  std::mt19937 random(5);
  const std::vector<std::byte> source = RandomBytes(3000, random);
  // Both buffers start zeroed, so each ends up holding only the products.
  std::vector<std::byte> whole(3002);
  std::vector<std::byte> chunked(3002);
  const RegionMultiplier multiplier(0x1234, GetParam());
  RegionMultiplier(0x1234, RegionKernel::Portable).MulAdd(source.data(), whole.data(), 3000);
  // Chunks of odd lengths, so both ends split words.
  for (std::size_t at = 0, step = 1; at < 3000; at += step, step = step % 197 + 2) {
    // Steps go 1, 3, 5 and so on, so the chunk starts are the squares 0, 1, 4, 9 and land on both
    // even and odd bytes. After 54 chunks the offset is 2916, and the 109-byte step is cut to 84.
    const std::size_t n = std::min(step, 3000 - at);
    multiplier.MulAddAt(at, source.data() + at, chunked.data() + at, n);
  }
  EXPECT_EQ(chunked, whole);
}

// Dashes are removed because gtest instance names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kernels, RegionKernels, ::testing::ValuesIn(kAllKernels), [](const auto& info) {
  std::string name = KernelName(info.param);
  std::erase(name, '-');
  return name;
});

// Availability predicates handed to ChooseKernel: every kernel but GfniAvx512, or only the two
// narrowest.
bool AllBut512(RegionKernel kernel) { return kernel != RegionKernel::GfniAvx512; }
bool OnlyPortableAndSsse3(RegionKernel kernel) {
  return kernel == RegionKernel::Portable || kernel == RegionKernel::Ssse3;
}

// An empty or unknown name, or a named kernel that is not available, yields an available kernel at
// or below it. Names match case-sensitively, so "AVX2" counts as unknown and gets the same result
// as "".
TEST(Gf16KernelChoice, TakesTheNamedKernelOrTheFastestBelowIt) {
  struct Case {
    const char* wanted;
    bool (*available)(RegionKernel);
    RegionKernel chosen;
  } const cases[] = {
      {"", AllBut512, RegionKernel::GfniAvx2},
      {"gfni-avx512", AllBut512, RegionKernel::GfniAvx2},
      {"avx2", AllBut512, RegionKernel::Avx2},
      {"portable", AllBut512, RegionKernel::Portable},
      {"gfni-avx2", OnlyPortableAndSsse3, RegionKernel::Ssse3},
      {"ssse3", OnlyPortableAndSsse3, RegionKernel::Ssse3},
      {"fastest please", OnlyPortableAndSsse3, RegionKernel::Ssse3},  // unknown: ignored
      {"AVX2", AllBut512, RegionKernel::GfniAvx2},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseKernel(c.wanted, c.available), c.chosen) << c.wanted;
  // Every kernel's name must read back as that same kernel.
  for (const RegionKernel kernel : kAllKernels) EXPECT_EQ(KernelNamed(KernelName(kernel)), kernel);
  // Only availability is checked, because which kernel is best depends on the processor.
  EXPECT_TRUE(KernelAvailable(BestKernel()));
}

}  // namespace
}  // namespace velto::gf16
