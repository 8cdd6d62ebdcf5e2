#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

// The two integer rules of all pixel arithmetic: a fraction goes to the
// nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4), and
// integer division truncates toward zero (-7 div 2 -> -3).
namespace velto {

// The one half-to-even rounding. Nothing when the value is not finite or its
// nearest integer does not fit Whole (40000.0 for a 16-bit integer), so the
// caller decides what that means instead of casting out of range.
template <std::signed_integral Whole>
  requires(sizeof(Whole) <= sizeof(std::int32_t))  // every bound is an exact double
std::optional<Whole> RoundHalfEven(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // remainder(x, 1) is x minus its nearest integer with ties to the even one,
  // exact and whatever the current rounding mode is.
  const double whole = value - std::remainder(value, 1.0);
  if (whole < std::numeric_limits<Whole>::min() || whole > std::numeric_limits<Whole>::max()) {
    return std::nullopt;
  }
  return static_cast<Whole>(whole);
}

// RoundHalfEven for pixel arithmetic, which has no error to report: a value
// beyond an int saturates (4503599627370495.5 -> INT_MAX, -1e300 -> INT_MIN),
// and NaN is 0.
int nearest(double value);

// Aborts on a zero divisor, in every build.
int div(int dividend, int divisor);

}  // namespace velto
