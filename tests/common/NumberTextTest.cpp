/*
 * Checks reading and writing numbers under each user locale of the parameter list, held for each
 * test by ScopedLocale. Test texts are written with a full stop and go through Local before they
 * are compared. Writing gives at most 15 significant digits, with exponent form beyond that.
 * Reading refuses anything that is not a whole number text. Random doubles check that writing and
 * reading agree with each other and with the C library's "%.15G". Further tests change the C
 * library's locale to show it has no effect, and cover nearest's half-to-even ties and div's
 * truncation.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <random>
#include <vector>

#include "common/IntegerRules.h"
#include "common/NumberText.h"
#include "tests/support/Locales.h"

using namespace velto;

namespace {

// The member is built before the test body runs, so the locale is in place for the whole test and
// is restored when the fixture is destroyed.
class NumberTextUnder : public ::testing::TestWithParam<LocaleCase> {
 protected:
  ScopedLocale locale_{GetParam()};
};

// Accepted forms include padding spaces, a leading sign, a missing integer or fraction part, and
// an exponent. Underflow such as "1E-400" reads as 0, while overflow ("1e999" below) is refused.
TEST_P(NumberTextUnder, ReadsNumbersWithTheUsersSeparator) {
  const struct {
    const char* text;
    double value;
  } rows[] = {{"5.", 5},      {"-3.", -3},   {"05.", 5},   {".5", 0.5},         {"12.9", 12.9},
              {" 42 ", 42},   {"+7", 7},     {"1E+20", 1e20}, {"2.5e-3", 0.0025}, {"0", 0},
              {"-0.", 0},     {"-.5", -0.5},  {"1457644", 1457644}, {"1E-400", 0}, {"2E-324", 0},
              {"1.7976931348623157E+308", DBL_MAX}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto value = TextToNumber(Local(row.text));
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, row.value);
  }
}

// Each text is refused as a whole: a lone sign or separator, trailing letters, an incomplete
// exponent, a doubled separator or sign, an inner space, or a value too large for a double.
TEST_P(NumberTextUnder, RefusesTextsThatAreNoNumber) {
  for (const char* text : {"", "-", ".", "-.", "abc", "12a", "1E", "1E+", "1..2", "--1", "1 2", "1e999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TextToNumber(Local(text)).has_value());
  }
}

// 1234567890123456 has 16 digits, so it switches to exponent form rounded to 15 significant
// digits: 1.23456789012346E+15. Negative zero loses its sign, and trailing zeros are dropped, so
// 1.00000000000000E+15 becomes "1E+15".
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
              {2147483647, "2147483647"},
              {0.1 + 0.2, "0.3"},
              {999999999999999.9, "1E+15"},
              {1000000000000005, "1E+15"},  // an exact half goes to the even digit
              {1e300, "1E+300"},
              {DBL_TRUE_MIN, "4.94065645841247E-324"},
              // Rounded up it would not read back; cut, it does.
              {DBL_MAX, "1.79769313486231E+308"},
              {-DBL_MAX, "-1.79769313486231E+308"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NumberToText(row.value), Local(row.text));
  }
}

// Random doubles of every exponent, and the extremes.
std::vector<double> ManyDoubles() {
  // The extremes, including the smallest subnormal and both signs, come first so they are always
  // tested.
  std::vector<double> values = {DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_EPSILON,
                                1.797693134862315e308, 9007199254740993.0, 0.1, 1.0 / 3, 2147483647.5};
  // The fixed seed gives every run and every locale the same 20000 values.
  std::mt19937_64 bits(20261213);
  while (values.size() < 20000) {
    double value = 0;
    const std::uint64_t pattern = bits();
    // Random bit patterns taken as doubles cover every exponent evenly. Bit patterns that make NaN
    // or infinity are skipped by the isfinite test.
    std::memcpy(&value, &pattern, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// Fifteen digits keep a relative error under about 1e-14. DBL_TRUE_MIN is added for subnormals,
// where that relative bound is smaller than one step. Writing the value read back must repeat the
// text exactly.
TEST_P(NumberTextUnder, WhatItWritesReadsBackWithinFifteenDigitsAndWritesTheSame) {
  for (const double value : ManyDoubles()) {
    const QString text = NumberToText(value);
    const std::optional<double> back = TextToNumber(text);
    ASSERT_TRUE(back.has_value()) << text.toStdString();
    EXPECT_LE(std::fabs(*back - value), 1e-14 * std::fabs(value) + DBL_TRUE_MIN) << text.toStdString();
    EXPECT_EQ(NumberToText(*back), text);
  }
}

TEST_P(NumberTextUnder, ReadsTheShortestExactTextOfEveryDoubleExactly) {
  for (const double value : ManyDoubles()) {
    char buffer[64];
    // to_chars without a precision gives the shortest text that identifies the double uniquely, so
    // the read must return that same double, compared with EXPECT_EQ rather than a tolerance.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString text = Local(std::string(buffer, written.ptr).c_str());
    EXPECT_EQ(TextToNumber(text), value) << text.toStdString();
  }
}

// The classic "%.15G" of the C locale, whatever the process's locale is.
std::string ClassicGeneral(double value) {
  // The C locale is made once and kept. uselocale changes only the calling thread and is undone
  // straight after, so snprintf always writes a full stop.
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
  const locale_t previous = uselocale(classic);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  uselocale(previous);
  return buffer;
}

TEST_P(NumberTextUnder, WritesWhatAClassicFormatterWritesWithTheUsersSeparator) {
  for (const double value : ManyDoubles()) {
    // Values at or beyond 1.797693134862315e308 are skipped because NumberToText cuts there
    // instead of rounding, as the DBL_MAX row shows. Zero is skipped because "%.15G" writes "-0"
    // for negative zero.
    if (std::fabs(value) >= 1.797693134862315e308 || value == 0) continue;  // cut above; no "-0"
    EXPECT_EQ(NumberToText(value), Local(ClassicGeneral(value).c_str()));
  }
}

// Each instance is named after its LocaleCase's name.
INSTANTIATE_TEST_SUITE_P(Separators, NumberTextUnder, ::testing::Values(kEnglish, kGerman),
                         [](const auto& info) { return std::string(info.param.name); });

// Under a comma locale a full stop is not taken as a separator, so "12.5" does not read at all.
TEST(NumberText, AFullStopIsNoSeparatorUnderAComma) {
  ScopedLocale german(kGerman);
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_FALSE(TextToNumber("12.5").has_value());
}

// The user's settings are Qt's; the C library's locale, whatever it is,
// changes nothing.
TEST(NumberText, FollowsTheUsersSeparatorWhicheverTheCLibraryHas) {
  // Each row pairs a user locale with a C library locale whose separator differs from it.
  const struct {
    const LocaleCase& user;
    const char* cLocale;
    const char* cSeparator;
  } rows[] = {{kEnglish, "de_DE.UTF-8", ","}, {kGerman, "C", "."}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.user.name);
    ScopedLocale user(row.user);
    ScopedCLocale c(row.cLocale, row.cSeparator);
    EXPECT_EQ(TextToNumber(Local("2.5")), 2.5);
    EXPECT_EQ(TextToNumber(Local("1234567890123456")), 1234567890123456.0);
    EXPECT_EQ(NumberToText(2.5), Local("2.5"));
    EXPECT_EQ(NumberToText(1234567890123456.0), Local("1.23456789012346E+15"));
    // WholeNumberDigits writes plain digits with no separator or exponent, keeping 15 significant
    // digits and padding with zeros.
    EXPECT_EQ(WholeNumberDigits(12345678901234567890.0), "12345678901234600000");
  }
}

// Ties go to the even neighbour (1.5 and 2.5 both give 2). Other values go to the nearest integer.
TEST(IntegerRules, NearestTakesHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    int expected;
  } rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1.4, 1}, {1.6, 2}, {1503.4, 1503}};
  for (const auto& row : rows) EXPECT_EQ(velto::nearest(row.value), row.expected) << row.value;
}

// Truncation means -7 / 2 gives -3, where a floored division would give -4.
TEST(IntegerRules, DivTruncatesTowardZero) {
  EXPECT_EQ(velto::div(7, 2), 3);
  EXPECT_EQ(velto::div(-7, 2), -3);
  EXPECT_EQ(velto::div(7, -2), -3);
  EXPECT_EQ(velto::div(-1, 2), 0);
}

}  // namespace
