#pragma once

// The two integer rules of all pixel arithmetic: a fraction goes to the
// nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4), and
// integer division truncates toward zero (-7 div 2 -> -3).
namespace velto {

int nearest(double value);
int div(int dividend, int divisor);

}  // namespace velto
