/*
 * Checks how a piece size typed as text becomes a byte count, one instance per SizeCase row. Each
 * row gives the text and either the expected bytes or nullopt, which means the text must be
 * refused. The text may be plain decimal digits, digits with one K, M or G suffix in either case,
 * or a named size such as floppy, CD or DVD. Zero is refused, and so is any value past
 * 999999999999999. Signs, fractions, blanks, unit letters other than K, M and G, and non-ASCII
 * digits are refused too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "cli/PieceSizeText.h"

using namespace velto;

namespace {

// The name becomes the gtest parameter name through the lambda at the end of the suite, so it must
// hold only letters, digits and underscores.
struct SizeCase {
  const char* name;
  const char* text;
  std::optional<std::int64_t> bytes;
};

class PieceSizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PieceSizeTextTest, ReadsBytes) {
  // fromUtf8 turns the escaped text of the ArabicIndicDigits row into real non-ASCII digits, so
  // that row tests digits outside ASCII, not raw bytes.
  EXPECT_EQ(PieceSizeFromText(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

// The suffixes are binary multiples: 64K is 64 × 1024 = 65536, and 700M is 700 × 1048576 =
// 734003200. SuffixOverflow shows the limit applies after scaling: 976562500000 × 1024 = 10^15,
// one past the Largest row.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PieceSizeTextTest,
    ::testing::Values(SizeCase{"One", "1", 1}, SizeCase{"ThirtyTwoBitLargest", "2147483647", 2147483647},
                      SizeCase{"Largest", "999999999999999", 999999999999999},
                      SizeCase{"LeadingZeros", "0010", 10},
                      SizeCase{"Kibibytes", "64K", 65536}, SizeCase{"LowerCaseSuffix", "64k", 65536},
                      SizeCase{"Mebibytes", "700M", 734003200},
                      SizeCase{"Gibibyte", "1G", 1073741824},
                      SizeCase{"Floppy", "floppy", 1457644}, SizeCase{"Cd", "CD", 734003200},
                      SizeCase{"Zero", "0", std::nullopt}, SizeCase{"ZeroWithSuffix", "0K", std::nullopt},
                      SizeCase{"PastThirtyTwoBits", "2147483648", 2147483648},
                      SizeCase{"FourGibibytes", "4G", 4294967296},
                      SizeCase{"OnePastLargest", "1000000000000000", std::nullopt},
                      SizeCase{"SuffixOverflow", "976562500000K", std::nullopt},
                      SizeCase{"Fat32", "fat32", 4294967295}, SizeCase{"Dvd", "DVD", 4700000000},
                      SizeCase{"Floppy144", "floppy144", 1457664}, SizeCase{"Zip", "zip", 100000000},
                      SizeCase{"Cd650", "cd650", 681574400}, SizeCase{"Cd700", "cd700", 734003200},
                      SizeCase{"Mail", "mail", 18000000},
                      SizeCase{"TooManyDigits", "99999999999999999999", std::nullopt},
                      SizeCase{"Negative", "-1", std::nullopt}, SizeCase{"Plus", "+5", std::nullopt},
                      SizeCase{"Fraction", "1.5M", std::nullopt}, SizeCase{"Blank", " 12", std::nullopt},
                      SizeCase{"TwoSuffixes", "1KK", std::nullopt}, SizeCase{"Bytes", "5B", std::nullopt},
                      SizeCase{"SuffixOnly", "K", std::nullopt}, SizeCase{"Empty", "", std::nullopt},
                      SizeCase{"ArabicIndicDigits", "\u0661\u0662", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
