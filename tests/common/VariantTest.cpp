/*
 * Checks Variant, a tagged value of one of several kinds with optional conversions between them. A
 * table of rows is crossed with both locales. For each pair, Make builds the stored value under
 * that locale and every To* result is compared, where nullopt means the conversion is reported as
 * impossible. Separate tests cover the kind each factory sets, equality that needs both kind and
 * value to match, a text being held at the time it is stored, and an object reference that becomes
 * null once its QObject is deleted.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "common/NumberText.h"
#include "common/Variant.h"
#include "tests/support/Locales.h"

using namespace velto;

namespace {


// number feeds the numeric kinds and Boolean (nonzero is true), and text feeds the String kind.
// Each expected conversion that is nullopt must be reported as impossible, while toText is
// expected for every row.
struct ConversionRow {
  const char* name;
  VariantType kind;
  double number;     // the stored number (Integer .. Boolean)
  const char* text;  // the stored text (Text)
  std::optional<std::int16_t> toInteger;
  std::optional<std::int32_t> toLong;
  std::optional<float> toSingle;
  std::optional<double> toDouble;
  std::optional<bool> toBoolean;
  const char* toText;
};

// No row is of the Object kind, so that case falls through to an Empty value.
Variant Make(const ConversionRow& row) {
  switch (row.kind) {
    case VariantType::Empty:
      return Variant();
    case VariantType::Integer:
      // The casts keep the row's own value only because every Integer and Long row's number is
      // inside that type's range.
      return Variant::FromInteger(static_cast<std::int16_t>(row.number));
    case VariantType::Long:
      return Variant::FromLong(static_cast<std::int32_t>(row.number));
    case VariantType::Single:
      return Variant::FromSingle(static_cast<float>(row.number));
    case VariantType::Double:
      return Variant::FromDouble(row.number);
    case VariantType::Boolean:
      return Variant::FromBoolean(row.number != 0);
    case VariantType::String:
      return Variant::FromText(Local(row.text));
    case VariantType::Object:
      break;
  }
  return Variant();
}

// A short name keeps the table's columns aligned.
constexpr std::nullopt_t no = std::nullopt;

// The rows record the rules. Boolean true reads as -1. Numeric halves go to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Text is read with the user's separator and keeps its own spelling
// when it is converted back to text ("-3."). "32767.5" ties to 32768, which fits a Long but not an
// Integer. 1e300 fits neither whole-number kind nor a float. Text that is not a number still
// converts to Boolean when it spells True or False in any case.
const ConversionRow kRows[] = {
    // name, kind, number, text, integer, long, single, double, boolean, text
    {"EmptyReadsAsZeroFalseAndEmptyText", VariantType::Empty, 0, "", 0, 0, 0.f, 0, false, ""},
    {"IntegerWidensExactly", VariantType::Integer, -7, "", -7, -7, -7.f, -7, true, "-7"},
    {"LongBeyondSixteenBitsHasNoInteger", VariantType::Long, 40000, "", no, 40000, 40000.f, 40000, true, "40000"},
    {"LongAtSixteenBitMinimumFits", VariantType::Long, -32768, "", -32768, -32768, -32768.f, -32768, true, "-32768"},
    {"SingleHalfGoesToEvenNeighbour", VariantType::Single, 2.5, "", 2, 2, 2.5f, 2.5, true, "2.5"},
    {"SingleWritesSevenSignificantDigits", VariantType::Single, 0.1, "", 0, 0, 0.1f, static_cast<double>(0.1f), true, "0.1"},
    {"DoubleHalfGoesUpToEvenNeighbour", VariantType::Double, 3.5, "", 4, 4, 3.5f, 3.5, true, "3.5"},
    {"NegativeDoubleHalfGoesToEvenNeighbour", VariantType::Double, -2.5, "", -2, -2, -2.5f, -2.5, true, "-2.5"},
    {"DoubleZeroIsFalse", VariantType::Double, 0, "", 0, 0, 0.f, 0, false, "0"},
    {"DoubleWritesFifteenSignificantDigits", VariantType::Double, 1.0 / 3, "", 0, 0, static_cast<float>(1.0 / 3), 1.0 / 3, true, "0.333333333333333"},
    {"HugeDoubleHasNoWholeNumberNorSingle", VariantType::Double, 1e300, "", no, no, no, 1e300, true, "1E+300"},
    {"TrueIsMinusOne", VariantType::Boolean, 1, "", -1, -1, -1.f, -1, true, "True"},
    {"FalseIsZero", VariantType::Boolean, 0, "", 0, 0, 0.f, 0, false, "False"},
    {"TextWithSeparatorReadsAsNumber", VariantType::String, 0, "12.5", 12, 12, 12.5f, 12.5, true, "12.5"},
    {"TextWithTrailingSeparatorReadsAsNumber", VariantType::String, 0, "-3.", -3, -3, -3.f, -3, true, "-3."},
    {"TextWithExponentReadsAsNumber", VariantType::String, 0, "1E+20", no, no, 1e20f, 1e20, true, "1E+20"},
    {"TextHalfAboveSixteenBitsOverflowsInteger", VariantType::String, 0, "32767.5", no, 32768, 32767.5f, 32767.5, true, "32767.5"},
    {"TextHalfAboveThirtyTwoBitsOverflowsLong", VariantType::String, 0, "2147483647.5", no, no, 2147483647.5f, 2147483647.5, true, "2147483647.5"},
    {"TextThatIsNoNumberConvertsOnlyToText", VariantType::String, 0, "abc", no, no, no, no, no, "abc"},
    {"LoneMinusIsNoNumber", VariantType::String, 0, "-", no, no, no, no, no, "-"},
    {"EmptyTextIsNoNumber", VariantType::String, 0, "", no, no, no, no, no, ""},
    {"TextTrueInAnyCaseIsTrue", VariantType::String, 0, "tRUE", no, no, no, no, true, "tRUE"},
    {"TextFalseIsFalse", VariantType::String, 0, "False", no, no, no, no, false, "False"},
};

// Combine crosses both locales with every row, so each row runs once per separator.
const LocaleCase kLocales[] = {kEnglish, kGerman};

// The locale member is set up before the test body calls Make, so texts made by Local and the
// conversions both see the same separator.
class VariantConversion : public ::testing::TestWithParam<std::tuple<LocaleCase, ConversionRow>> {
 protected:
  ScopedLocale locale_{std::get<0>(GetParam())};
};

TEST_P(VariantConversion, ConvertsToEveryKindOrReportsThatItCannot) {
  const ConversionRow& row = std::get<1>(GetParam());
  const Variant value = Make(row);

  EXPECT_EQ(value.ToInteger(), row.toInteger);
  EXPECT_EQ(value.ToLong(), row.toLong);
  EXPECT_EQ(value.ToSingle(), row.toSingle);
  EXPECT_EQ(value.ToDouble(), row.toDouble);
  EXPECT_EQ(value.ToBoolean(), row.toBoolean);
  // Every kind used in the table has a text form, so the result is checked before it is
  // dereferenced.
  ASSERT_TRUE(value.ToText().has_value());
  EXPECT_EQ(*value.ToText(), Local(row.toText));
  // Only an Object value converts to an object, and no row is one.
  EXPECT_FALSE(value.ToObject().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VariantConversion, ::testing::Combine(::testing::ValuesIn(kLocales), ::testing::ValuesIn(kRows)),
    [](const ::testing::TestParamInfo<VariantConversion::ParamType>& info) {
      // Names take the form "<row>_<locale>", for example "TrueIsMinusOne_" followed by the
      // locale's name.
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

// FromObject sets the Object kind even for a null pointer.
TEST(Variant, FactoriesSetTheType) {
  EXPECT_EQ(Variant().Type(), VariantType::Empty);
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_EQ(Variant::FromInteger(1).Type(), VariantType::Integer);
  EXPECT_EQ(Variant::FromLong(1).Type(), VariantType::Long);
  EXPECT_EQ(Variant::FromSingle(1).Type(), VariantType::Single);
  EXPECT_EQ(Variant::FromDouble(1).Type(), VariantType::Double);
  EXPECT_EQ(Variant::FromBoolean(true).Type(), VariantType::Boolean);
  EXPECT_EQ(Variant::FromText("1").Type(), VariantType::String);
  EXPECT_EQ(Variant::FromObject(nullptr).Type(), VariantType::Object);
}

// The kind is compared as well as the value. Text "8" differs from Double 8, and Integer 8 from
// Long 8. Boolean true differs from Integer -1 even though both convert to -1.
TEST(Variant, EqualityNeedsTheSameKindAndValue) {
  EXPECT_EQ(Variant::FromDouble(8), Variant::FromDouble(8));
  EXPECT_EQ(Variant::FromText("5."), Variant::FromText("5."));
  EXPECT_EQ(Variant(), Variant());
  EXPECT_NE(Variant::FromText("8"), Variant::FromDouble(8));
  EXPECT_NE(Variant::FromInteger(8), Variant::FromLong(8));
  EXPECT_NE(Variant::FromDouble(0), Variant());
  EXPECT_NE(Variant::FromBoolean(true), Variant::FromInteger(-1));
}

// FromText stores the string's value at the time of the call. Assigning to the original QString
// afterwards does not reach the Variant.
TEST(Variant, HoldsTheTextItWasGivenNotTheStringLaterChanged) {
  QString readout = QStringLiteral("5.");
  const Variant taken = Variant::FromText(readout);
  readout = QStringLiteral("3.");
  EXPECT_EQ(taken.ToText(), QStringLiteral("5."));
}

// Every conversion except ToObject reports nothing for a reference. After the QObject is deleted,
// ToObject still gives a present optional, but one holding nullptr rather than the stale address.
TEST(Variant, ObjectReferenceConvertsOnlyToAnObjectAndForgetsADeletedOne) {
  auto object = std::make_unique<QObject>();
  const Variant reference = Variant::FromObject(object.get());
  EXPECT_EQ(reference.ToObject(), std::optional<QObject*>(object.get()));
  EXPECT_FALSE(reference.ToDouble().has_value());
  EXPECT_FALSE(reference.ToText().has_value());
  EXPECT_FALSE(reference.ToBoolean().has_value());
  EXPECT_FALSE(reference.ToInteger().has_value());
  EXPECT_FALSE(reference.ToSingle().has_value());
  object.reset();
  EXPECT_EQ(reference.ToObject(), std::optional<QObject*>(nullptr));
}

}  // namespace
