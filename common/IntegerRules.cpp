#include "common/IntegerRules.h"

#include <cassert>
#include <cmath>

namespace velto {

int nearest(double value) {
  // Halves go to the even neighbour, whatever the floating-point rounding
  // mode: this runs for every pixel sum of every redraw.
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<int>(whole);
}

int div(int dividend, int divisor) {
  assert(divisor != 0);
  return dividend / divisor;  // C++ truncates toward zero
}

}  // namespace velto
