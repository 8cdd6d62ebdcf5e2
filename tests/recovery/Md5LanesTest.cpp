/*
 * Checks Md5Lanes, which hashes Md5Lanes::kCount separate streams side by side, against Md5Of on
 * each whole stream, for every kernel the processor has. One test feeds all lanes in random
 * chunks, with lanes sitting out updates and digests taken midway. It then compares each lane's
 * digest, also with zeros appended. The other test checks that Reset restarts a single lane.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "recovery/Md5Lanes.h"
#include "tests/recovery/RecoveryTestSupport.h"

namespace velto::par2 {
namespace {

using recoverytest::RandomBytes;

// The expected value of Digest(l, zeros): the stream followed by that many zero bytes, hashed
// whole. The bytes are taken by value so the caller's stream does not grow.
Hash Md5WithZeros(std::vector<std::byte> bytes, std::size_t zeros) {
  bytes.resize(bytes.size() + zeros);
  return Md5Of(bytes);
}

class Md5Kernels : public ::testing::TestWithParam<Md5Kernel> {};

// Every lane is fed in chunks of its own random sizes, lanes sitting out
// some updates, and each must come out as OpenSSL hashes its bytes whole.
TEST_P(Md5Kernels, EachLaneHashesItsOwnStreamWhateverTheChunks) {
  if (!Md5KernelAvailable(GetParam())) GTEST_SKIP() << "not on this processor";
  // Each list gives one length per lane, so it needs at least Md5Lanes::kCount entries; each has
  // 16. 55 and 56 straddle the point where MD5's padding and length stop fitting in the last
  // 64-byte block.
  const std::vector<std::vector<std::size_t>> batches = {
      // Around the padding's edges.
      {0, 1, 55, 56, 63, 64, 65, 16384, 119, 120, 121, 127, 128, 129, 2, 1000},
      // Mixed and large.
      {1 << 20, 3, 200001, 0, 127, 128, 129, 4099, 65536, 65537, 1, 0, 300000, 64, 5, 777777}
  };
  std::mt19937 random(5);
  for (const auto& lengths : batches) {
    Md5Lanes lanes(GetParam());
    std::vector<std::vector<std::byte>> streams;
    for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
      // Seed 100 + l gives each lane its own bytes, and the same bytes on every run.
      streams.push_back(RandomBytes(lengths[l], static_cast<std::uint32_t>(100 + l)));
    }
    // Bytes fed so far per lane. The loop ends only when every lane has had its whole stream, so a
    // zero-length lane counts as done from the start.
    std::vector<std::size_t> fed(Md5Lanes::kCount, 0);
    const auto done = [&] {
      for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
        if (fed[l] < streams[l].size()) return false;
      }
      return true;
    };
    while (!done()) {
      Md5Lanes::Inputs inputs{};
      for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
        // About a quarter of the time, the lane's input stays empty for this update.
        if (random() % 4 == 0) continue;  // sits this one out
        // Steps are 1 to 70000 bytes, cut to what remains; a lane that is already finished gets an
        // empty span.
        const std::size_t step = std::min<std::size_t>(random() % 70000 + 1, streams[l].size() - fed[l]);
        inputs[l] = std::span(streams[l]).subspan(fed[l], step);
        fed[l] += step;
      }
      lanes.Update(inputs);
      // A digest on the way leaves the lane as it was.
      if (random() % 8 == 0) lanes.Digest(random() % Md5Lanes::kCount, random() % 100);
    }
    for (std::size_t l = 0; l < Md5Lanes::kCount; ++l) {
      SCOPED_TRACE(lengths[l]);
      EXPECT_EQ(lanes.Digest(l), Md5Of(streams[l]));
      for (const std::size_t zeros : {1u, 3u, 64u, 5000u}) {
        EXPECT_EQ(lanes.Digest(l, zeros), Md5WithZeros(streams[l], zeros)) << zeros;
      }
    }
  }
}

TEST_P(Md5Kernels, ResetStartsOneLaneAfreshWithoutTouchingTheOthers) {
  if (!Md5KernelAvailable(GetParam())) GTEST_SKIP() << "not on this processor";
  Md5Lanes lanes(GetParam());
  const std::vector<std::byte> first = RandomBytes(1000, 1);
  const std::vector<std::byte> second = RandomBytes(777, 2);
  Md5Lanes::Inputs inputs{};
  inputs.fill(first);
  lanes.Update(inputs);
  // All lanes first hash the same 1000 bytes. After Reset(3) only lane 3 is fed again, so its
  // neighbours 2 and 4 must still hold the digest of first alone.
  lanes.Reset(3);
  inputs = {};
  inputs[3] = second;
  lanes.Update(inputs);
  EXPECT_EQ(lanes.Digest(3), Md5Of(second));
  EXPECT_EQ(lanes.Digest(2), Md5Of(first));
  EXPECT_EQ(lanes.Digest(4), Md5Of(first));
}

// Unlike the region kernels, unavailable MD5 kernels are skipped inside each test body.
INSTANTIATE_TEST_SUITE_P(Md5, Md5Kernels, ::testing::Values(Md5Kernel::OpenSsl, Md5Kernel::Avx2, Md5Kernel::Avx512),
                         [](const auto& info) { return std::string(Md5KernelName(info.param)); });

}  // namespace
}  // namespace velto::par2
