#include "common/IntegerRules.h"

#include "common/Verify.h"

namespace velto {

int nearest(double value) {
  if (const std::optional<int> whole = RoundHalfEven<int>(value)) return *whole;
  if (std::isnan(value)) return 0;
  return value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

int div(int dividend, int divisor) {
  VELTO_VERIFY(divisor != 0);
  // INT_MIN div -1 has no int result either.
  VELTO_VERIFY(!(dividend == std::numeric_limits<int>::min() && divisor == -1));
  return dividend / divisor;  // C++ truncates toward zero
}

}  // namespace velto
