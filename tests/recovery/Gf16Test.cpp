/*
 * Checks the scalar GF(2^16) arithmetic and the small matrix helpers built on it. It covers
 * reduction by 0x1100B with 2 as the generator, logs and exponents, inverses and division, the
 * input-constant sequence, matrix inversion and independent-row selection. Known values are pinned
 * first. Then a thousand seeded random pairs check that the operations agree with one another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "recovery/Gf16.h"
#include "recovery/Gf16Matrix.h"

namespace velto::gf16 {
namespace {

TEST(Gf16, ReducesByTheFormatsPolynomial) {
  // x^16 = x^12 + x^3 + x + 1 under 0x1100B.
  EXPECT_EQ(Multiply(0x8000, 2), 0x100B);
  EXPECT_EQ(Exp(16), 0x100B);
  EXPECT_EQ(Multiply(0x100B, 2), 0x2016);
  EXPECT_EQ(Exp(15), 0x8000);
  EXPECT_EQ(Exp(65535), 1);  // 2 generates all 65535 non-zero elements
  EXPECT_EQ(Log(0x100B), 16u);
  EXPECT_EQ(Multiply(0, 0x1234), 0);
  EXPECT_EQ(Multiply(1, 0x1234), 0x1234);
}

TEST(Gf16, InvertsAndDivides) {
  // x * (x^15 + x^11 + x^2 + 1) = x^16 + x^12 + x^3 + x = 1.
  EXPECT_EQ(Inverse(2), 0x8805);
  EXPECT_EQ(Multiply(2, 0x8805), 1);
  std::mt19937 random(7);
  for (int i = 0; i < 1000; ++i) {
    // random() % 65535 + 1 lies in 1..65535 and is never zero, since zero has no inverse; b may be
    // zero.
    const auto a = static_cast<Element>(random() % 65535 + 1);
    const auto b = static_cast<Element>(random() & 0xffff);
    EXPECT_EQ(Multiply(a, Inverse(a)), 1);
    EXPECT_EQ(Divide(Multiply(b, a), a), b);
    EXPECT_EQ(Power(a, 3), Multiply(a, Multiply(a, a)));
  }
}

TEST(Gf16, InputConstantsSkipExponentsSharingAFactorWithTheOrder) {
  // 65535 = 3 * 5 * 17 * 257: the exponents 1, 2, 4, 7, 8, 11, 13, 14, 16,
  // 19, 22, 23 come first.
  const std::vector<Element> expected = {2,      4,      16,     0x80,   0x100,  0x800,
                                         0x2000, 0x4000, 0x100B, 0x8058, Exp(22), Exp(23)};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(InputConstant(i), expected[i]) << i;
  EXPECT_EQ(InputConstant(32767), Exp(65534));  // the last of the 32768
}

TEST(Gf16Matrix, InvertsAVandermondeMatrixAndRefusesASingularOne) {
  Matrix m = {{1, 1}, {2, 4}};
  const auto inverse = Inverted(m);
  ASSERT_TRUE(inverse);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      // Entry (r, c) of m times its inverse, with XOR as the sum; it must give the 2 by 2
      // identity.
      const Element cell = Multiply(m[r][0], (*inverse)[0][c]) ^ Multiply(m[r][1], (*inverse)[1][c]);
      EXPECT_EQ(cell, r == c ? 1 : 0);
    }
  }
  EXPECT_FALSE(Inverted({{2, 4}, {4, 8}}));  // second row = 2 * first
}

TEST(Gf16Matrix, ChoosesRowsIndependentOfThoseBefore) {
  const Matrix rows = {{2, 4}, {4, 8}, {1, 1}, {3, 5}};
  // Row 1 is twice row 0, so it is passed over and row 2 is taken instead.
  EXPECT_EQ(IndependentRows(rows, 2), (std::vector<std::size_t>{0, 2}));
  // Both rows are dependent, so no two independent rows exist and the result tests false.
  EXPECT_FALSE(IndependentRows({{2, 4}, {4, 8}}, 2));
}

}  // namespace
}  // namespace velto::gf16
