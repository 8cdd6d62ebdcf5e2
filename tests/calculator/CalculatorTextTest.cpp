/*
 * Checks the text helpers behind the readout, without any window: the zero readouts,
 * WholeNumberPattern's rounding to a whole number with a trailing separator, and RegisterText's
 * way of writing a register. Every expected text is written with "." and run through Local, so the
 * same rows hold under the English and German locales.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "calculator/CalculatorText.h"
#include "tests/calculator/CalculatorHarness.h"

using namespace velto;

namespace {

TEST(CalculatorText, ReadoutsFollowTheUsersSeparator) {
  for (const LocaleCase& localeCase : {kEnglish, kGerman}) {
    SCOPED_TRACE(localeCase.name);
    ScopedLocale locale(localeCase);
    // The zero readouts carry the locale's separator, so German gives "0," and "-0,".
    EXPECT_EQ(ZeroReadout(), Local("0."));
    EXPECT_EQ(NegativeZeroReadout(), Local("-0."));
  }
}

struct PatternRow {
  const char* name;
  const char* text;
  const char* expected;
};

// Texts that are not numbers come back unchanged. A number is rounded half away from zero (for
// example "-2.5" becomes "-3.") and keeps at most fifteen significant digits, so
// 123456789012345678 is written as 123456789012346000 followed by the separator.
const PatternRow kPatternRows[] = {
    {"EmptyStaysEmpty", "", ""},
    {"LoneMinusStaysAsItIs", "-", "-"},
    {"TextThatIsNoNumberStaysAsItIs", "abc", "abc"},
    {"WholeNumberGainsTheSeparator", "12", "12."},
    {"TrailingSeparatorStays", "12.", "12."},
    {"LeadingZerosGo", "05", "5."},
    {"HalfGoesAwayFromZero", "2.5", "3."},
    {"NegativeHalfGoesAwayFromZero", "-2.5", "-3."},
    {"LessThanHalfGoesDown", "2.49", "2."},
    {"NegativeTextThatRoundsToZeroKeepsItsSign", "-0.4", "-0."},
    {"LongNumberIsWrittenOutInFull", "1E+20", "100000000000000000000."},
    // Digits below the fifteenth would be the double's, never typed ones.
    {"LongNumberHasFifteenSignificantDigitsThenZeros", "123456789012345678", "123456789012346000."},
    {"FifteenDigitsStayExact", "999999999999999", "999999999999999."},
};

class WholeNumberPatternRow : public ::testing::TestWithParam<std::tuple<LocaleCase, PatternRow>> {};

TEST_P(WholeNumberPatternRow, RoundsAndAppendsTheSeparator) {
  ScopedLocale locale(std::get<0>(GetParam()));
  const PatternRow& row = std::get<1>(GetParam());
  EXPECT_EQ(WholeNumberPattern(Local(row.text)), Local(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WholeNumberPatternRow, ::testing::Combine(::testing::Values(kEnglish, kGerman), ::testing::ValuesIn(kPatternRows)),
    [](const ::testing::TestParamInfo<WholeNumberPatternRow::ParamType>& info) {
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

TEST(CalculatorText, WholeNumberPatternOfTheLargestDoubleReadsBack) {
  for (const LocaleCase& localeCase : {kEnglish, kGerman}) {
    SCOPED_TRACE(localeCase.name);
    ScopedLocale locale(localeCase);
    const QString whole = WholeNumberPattern(Local("1.7976931348623157E+308"));
    // Fifteen digits followed by 294 zeros make 309 digits. The leading digits end in 231 and are
    // not rounded up, which keeps the text within double range, so TextToNumber can read it back.
    EXPECT_EQ(whole, QStringLiteral("179769313486231") + QString(294, u'0') + DecimalSeparator());
    EXPECT_TRUE(TextToNumber(whole).has_value());
  }
}

TEST(CalculatorText, RegisterShowsATextUnchangedAndANumberWithFifteenDigits) {
  ScopedLocale locale(kGerman);
  // A register holding text is shown exactly as stored, so "9." keeps its point even under German.
  // A number is written in the locale's form with up to fifteen significant digits and no trailing
  // separator: 2/3 gives "0,666666666666667".
  EXPECT_EQ(RegisterText(Variant::FromText("9.")), "9.");
  EXPECT_EQ(RegisterText(Variant::FromDouble(2.5)), "2,5");
  EXPECT_EQ(RegisterText(Variant::FromDouble(8)), "8");
  EXPECT_EQ(RegisterText(Variant::FromDouble(-2)), "-2");
  EXPECT_EQ(RegisterText(Variant::FromDouble(2.0 / 3)), "0,666666666666667");
}

}  // namespace
