// Checks that stay on: these run in the optimised build, where NDEBUG is set
// and assert() would have let every one of them through.

#include <gtest/gtest.h>

#include <climits>

#include "common/IntegerRules.h"
#include "common/Verify.h"

using namespace velto;

namespace {

class VerifyDeathTest : public ::testing::Test {
 protected:
  // The test program runs Qt's threads; a forked child must re-run itself.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(VerifyDeathTest, NamesFileLineAndCondition) {
  const int pieces = 3;
  const int expectedLine = __LINE__ + 1;
  EXPECT_DEATH(VELTO_VERIFY(pieces == 4), "VerifyTest\\.cpp:" + std::to_string(expectedLine) +
                                              ": check failed: pieces == 4");
}

TEST_F(VerifyDeathTest, HoldingConditionGoesOn) {
  int runs = 0;
  VELTO_VERIFY(++runs == 1);  // evaluated exactly once
  EXPECT_EQ(runs, 1);
}

TEST_F(VerifyDeathTest, DivisionWithoutAnIntResultAborts) {
  EXPECT_DEATH(velto::div(7, 0), "IntegerRules\\.cpp:[0-9]+: check failed: divisor != 0");
  EXPECT_DEATH(velto::div(INT_MIN, -1), "IntegerRules\\.cpp:[0-9]+: check failed: .*divisor == -1");
}

}  // namespace
