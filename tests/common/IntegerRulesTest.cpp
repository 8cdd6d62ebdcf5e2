// Rounding at and beyond the ends of the integer types.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/IntegerRules.h"

using namespace velto;

namespace {

// Non-finite inputs give the out-of-range and NaN rows of both tests below.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// nearest clamps a rounded result that does not fit an int to INT_MAX or INT_MIN, and turns NaN
// into 0. The first row is 2^52 - 0.5, a double that is still exact with a half fraction, so its
// tie case is real.
TEST(IntegerRules, NearestSaturatesOutOfRange) {
  const struct {
    double value;
    int expected;
  } rows[] = {
      {4503599627370495.5, INT_MAX},  // once cast straight to int: INT_MIN
      {-4503599627370495.5, INT_MIN},
      {2147483646.5, 2147483646},
      {2147483647.5, INT_MAX},  // even neighbour 2147483648 does not fit
      {-2147483648.5, INT_MIN},  // even neighbour -2147483648 fits
      {-2147483649.5, INT_MIN},
      {1e300, INT_MAX},
      {kInfinity, INT_MAX},
      {-kInfinity, INT_MIN},
      {kNaN, 0},
  };
  for (const auto& row : rows) EXPECT_EQ(velto::nearest(row.value), row.expected) << row.value;
}

TEST(IntegerRules, RoundHalfEvenGivesNothingOutOfRange) {
  using Short = std::optional<std::int16_t>;
  const struct {
    double value;
    Short expected;
  } rows[] = {
      {32766.5, 32766}, {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768},
      {-32769.5, std::nullopt}, {kNaN, std::nullopt}, {-kInfinity, std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(velto::RoundHalfEven<std::int16_t>(row.value), row.expected) << row.value;
  EXPECT_EQ(velto::RoundHalfEven<std::int32_t>(4503599627370495.5), std::nullopt);
  // The lower bound is inclusive: exactly INT_MIN is returned as it is.
  EXPECT_EQ(velto::RoundHalfEven<std::int32_t>(-2147483648.0), INT_MIN);
}

}  // namespace
