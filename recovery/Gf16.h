#pragma once

#include <cstddef>
#include <cstdint>

namespace velto {

// Arithmetic in GF(2^16) as PAR 2.0 recovery data uses it: polynomial
// x^16 + x^12 + x^3 + x + 1 (0x1100B), generator 2. Addition is xor; the
// rest goes through log and antilog tables built once on first use.
namespace gf16 {

using Element = std::uint16_t;

constexpr std::uint32_t kPolynomial = 0x1100B;
constexpr std::uint32_t kOrder = 65535;  // of the multiplicative group

Element Multiply(Element a, Element b);
// b must not be 0.
Element Divide(Element a, Element b);
// a must not be 0.
Element Inverse(Element a);
Element Power(Element base, std::uint32_t exponent);
// 2^exponent.
Element Exp(std::uint32_t exponent);
// a must not be 0; in [0, 65534].
std::uint32_t Log(Element a);

// The constant of the input slice at `index` (0-based, in the set's slice
// order): 2^k for the index-th k whose remainders by 3, 5, 17 and 257 are
// all non-zero. Those are exactly the k for which 2^k generates the whole
// group, which keeps the coding matrix's columns apart. index < 32768.
Element InputConstant(std::size_t index);

}  // namespace gf16
}  // namespace velto
