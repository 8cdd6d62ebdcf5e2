/*
 * Table-driven checks of EqualPartSize: each row gives a length and a requested count, with the
 * smallest piece size that makes exactly that many pieces, or none when no size does.
 */
#include <gtest/gtest.h>

#include "engine/split/EqualParts.h"

using namespace velto;

namespace {

struct PartsCase {
  const char* name;
  std::int64_t length;
  std::int64_t parts;
  std::optional<std::int64_t> size;
};

void PrintTo(const PartsCase& row, std::ostream* out) { *out << row.name; }

class EqualParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(EqualParts, GivesTheSmallestSizeForExactlyThatCount) {
  const PartsCase& row = GetParam();
  EXPECT_EQ(EqualPartSize(row.length, row.parts), row.size);
  // For example, 10 bytes at size 4 give (10 - 1) / 4 + 1 = 3 pieces.
  if (row.size) {
    // The count is exact: the pieces a split of that size makes, counted
    // without a product that could pass 64 bits.
    EXPECT_EQ((row.length - 1) / *row.size + 1, row.parts);
  }
}

// In "NoSizeGivesSix", 10 bytes can never make exactly 6 pieces: size 2 makes 5 and size 1 makes
// 10. In the last row, INT64_MAX / 3 + 1 is the smallest size that keeps the count at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualParts,
    ::testing::Values(PartsCase{"DividesEvenly", 30, 3, 10}, PartsCase{"RoundsUp", 10, 3, 4},
                      PartsCase{"OnePart", 10, 1, 10}, PartsCase{"OneBytePerPart", 10, 10, 1},
                      PartsCase{"NoSizeGivesSix", 10, 6, std::nullopt},
                      PartsCase{"MorePartsThanBytes", 10, 11, std::nullopt},
                      PartsCase{"ZeroParts", 10, 0, std::nullopt}, PartsCase{"NegativeParts", 10, -2, std::nullopt},
                      PartsCase{"FiveGiBInTwo", 5LL << 30, 2, 5LL << 29},
                      PartsCase{"LargestLengthInThree", INT64_MAX, 3, INT64_MAX / 3 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
