#include "common/IntegerRules.h"

#include <cassert>
#include <cfenv>
#include <cmath>

namespace velto {

int nearest(double value) {
  // nearbyint follows the current rounding mode; pin it so a caller that
  // changed it cannot change our pixels.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(saved);
  return static_cast<int>(rounded);
}

int div(int dividend, int divisor) {
  assert(divisor != 0);
  return dividend / divisor;  // C++ truncates toward zero
}

}  // namespace velto
