/*
 * Builds the GF(2^16) log and antilog tables once, then answers products, quotients, powers and
 * logs by looking them up. MakeTables finds every power of 2 by doubling under the polynomial.
 * TheTables holds the result in a function-local static, so the tables are built on the first call
 * and shared after it. InputConstant reads from a list of powers that is filtered while the tables
 * are built.
 */
#include "recovery/Gf16.h"

#include <array>
#include <memory>
#include <vector>

#include "common/Verify.h"

namespace velto::gf16 {
namespace {

struct Tables {
  std::array<std::uint16_t, 65536> log{};
  // Twice the period, so a sum of two logs needs no reduction.
  std::array<Element, 2 * kOrder> exp{};
  std::vector<Element> inputConstants;
};

std::unique_ptr<Tables> MakeTables() {
  auto tables = std::make_unique<Tables>();
  std::uint32_t value = 1;
  for (std::uint32_t k = 0; k < kOrder; ++k) {
    tables->exp[k] = static_cast<Element>(value);
    // Each power is stored twice, so log[a] + log[b] (at most 2 * 65534) is a direct index: logs
    // 65000 and 1000 give exp[66000], which holds the same value as exp[465].
    tables->exp[k + kOrder] = static_cast<Element>(value);
    tables->log[value] = static_cast<std::uint16_t>(k);
    value <<= 1;
    if (value & 0x10000) value ^= kPolynomial;
  }
  // A shorter period would overwrite log entries and leave others unset, so every table lookup
  // depends on this.
  VELTO_VERIFY(value == 1);  // 2 generates the whole group
  for (std::uint32_t k = 0; k < kOrder; ++k) {
    // 65535 = 3 * 5 * 17 * 257, so this keeps the k coprime to the group order: 2 * 4 * 16 * 256 =
    // 32768 of them, which is the bound on InputConstant's index.
    if (k % 3 != 0 && k % 5 != 0 && k % 17 != 0 && k % 257 != 0) {
      tables->inputConstants.push_back(tables->exp[k]);
    }
  }
  return tables;
}

const Tables& TheTables() {
  static const std::unique_ptr<Tables> tables = MakeTables();
  return *tables;
}

}  // namespace

Element Multiply(Element a, Element b) {
  if (a == 0 || b == 0) return 0;
  const Tables& t = TheTables();
  return t.exp[t.log[a] + t.log[b]];
}

Element Divide(Element a, Element b) {
  VELTO_VERIFY(b != 0);
  if (a == 0) return 0;
  const Tables& t = TheTables();
  // Adding kOrder keeps the index from going negative: logs 3 and 10 give 3 + 65535 - 10 = 65528,
  // the antilog of -7.
  return t.exp[t.log[a] + kOrder - t.log[b]];
}

Element Inverse(Element a) { return Divide(1, a); }

Element Power(Element base, std::uint32_t exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  const Tables& t = TheTables();
  // log (at most 65534) times a 32-bit exponent fits in 64 bits, and a^65535 = 1, so reducing by
  // kOrder gives the same element.
  const std::uint64_t log = static_cast<std::uint64_t>(t.log[base]) * exponent % kOrder;
  return t.exp[log];
}

Element Exp(std::uint32_t exponent) { return TheTables().exp[exponent % kOrder]; }

std::uint32_t Log(Element a) {
  VELTO_VERIFY(a != 0);
  return TheTables().log[a];
}

Element InputConstant(std::size_t index) {
  const Tables& t = TheTables();
  VELTO_VERIFY(index < t.inputConstants.size());
  return t.inputConstants[index];
}

}  // namespace velto::gf16
