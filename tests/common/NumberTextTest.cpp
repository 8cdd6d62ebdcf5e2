#include <gtest/gtest.h>

#include <QLocale>

#include "common/IntegerRules.h"
#include "common/NumberText.h"
#include "tests/support/Locales.h"

namespace {

class NumberTextUnder : public ::testing::TestWithParam<LocaleCase> {
 protected:
  ScopedLocale locale_{GetParam()};
};

TEST_P(NumberTextUnder, ReadsNumbersWithTheUsersSeparator) {
  const struct {
    const char* text;
    double value;
  } rows[] = {{"5.", 5},      {"-3.", -3},   {"05.", 5},   {".5", 0.5},         {"12.9", 12.9},
              {" 42 ", 42},   {"+7", 7},     {"1E+20", 1e20}, {"2.5e-3", 0.0025}, {"0", 0},
              {"-0.", 0},     {"1457644", 1457644}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto value = TextToNumber(Local(row.text));
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, row.value);
  }
}

TEST_P(NumberTextUnder, RefusesTextsThatAreNoNumber) {
  for (const char* text : {"", "-", ".", "-.", "abc", "12a", "1E", "1E+", "1..2", "--1", "1 2", "1e999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TextToNumber(Local(text)).has_value());
  }
}

TEST_P(NumberTextUnder, WritesAtMostFifteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } rows[] = {{8, "8"},
              {2.5, "2.5"},
              {-2, "-2"},
              {-0.0, "0"},
              {1.0 / 3, "0.333333333333333"},
              {123456789012345, "123456789012345"},
              {1234567890123456, "1.23456789012346E+15"},
              {1e-5, "1E-05"},
              {0.0001, "0.0001"},
              {2147483647, "2147483647"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NumberToText(row.value), Local(row.text));
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextUnder, ::testing::Values(kEnglish, kGerman),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, AFullStopIsNoSeparatorUnderAComma) {
  ScopedLocale german(kGerman);
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_FALSE(TextToNumber("12.5").has_value());
}

TEST(IntegerRules, NearestTakesHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    int expected;
  } rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1.4, 1}, {1.6, 2}, {1503.4, 1503}};
  for (const auto& row : rows) EXPECT_EQ(velto::nearest(row.value), row.expected) << row.value;
}

TEST(IntegerRules, DivTruncatesTowardZero) {
  EXPECT_EQ(velto::div(7, 2), 3);
  EXPECT_EQ(velto::div(-7, 2), -3);
  EXPECT_EQ(velto::div(7, -2), -3);
  EXPECT_EQ(velto::div(-1, 2), 0);
}

}  // namespace
