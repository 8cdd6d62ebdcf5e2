/*
 * Checks two text conversions used when drawing. SymbolToUnicode turns a symbol-font code into the
 * Unicode character it shows and leaves unmapped codes unchanged. DecodeDrawnText reads a byte
 * string up to a character count or its NUL, taking each valid UTF-8 sequence as one character and
 * any other byte as its Latin-1 value. Both are driven by value-parameterised tables whose rows
 * carry their own names, so gtest reports a failing row by that name.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/gdi/DrawnText.h"
#include "platform/gdi/SymbolEncoding.h"

using namespace velto;

namespace {

// One table row: the symbol-font code passed in, the Unicode value expected back, and a name that
// labels the case.
struct SymbolCode {
  const char* name;
  char16_t code;
  char16_t unicode;
};

// gtest finds this PrintTo by argument-dependent lookup and prints only the row name instead of
// dumping the struct's bytes.
void PrintTo(const SymbolCode& row, std::ostream* os) { *os << row.name; }

class SymbolToUnicodeMaps : public ::testing::TestWithParam<SymbolCode> {};

TEST_P(SymbolToUnicodeMaps, CodeToCharacter) {
  // Both sides are compared as int, so a failure prints them as plain numbers.
  EXPECT_EQ(static_cast<int>(SymbolToUnicode(GetParam().code)), static_cast<int>(GetParam().unicode));
}

// Covers arrows, Greek letters on the Latin letter codes, maths signs, and the minus sign on '-'.
// Digits, '+', an unassigned code, a control code and a character already outside the symbol range
// stay unchanged. 0xF0AC maps the same as code 172, which is 0xAC, its low byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolToUnicodeMaps,
    ::testing::Values(SymbolCode{"Code172LeftArrow", 172, 0x2190},
                      SymbolCode{"Code173UpArrow", 173, 0x2191},
                      SymbolCode{"Code174RightArrow", 174, 0x2192},
                      SymbolCode{"Code175DownArrow", 175, 0x2193},
                      SymbolCode{"Code171LeftRightArrow", 171, 0x2194},
                      SymbolCode{"Code222DoubleRightArrow", 222, 0x21D2},
                      SymbolCode{"LowerAIsAlpha", u'a', 0x03B1},
                      SymbolCode{"LowerPIsPi", u'p', 0x03C0},
                      SymbolCode{"UpperDIsDelta", u'D', 0x0394},
                      SymbolCode{"UpperWIsOmega", u'W', 0x03A9},
                      SymbolCode{"Code180Times", 180, 0x00D7},
                      SymbolCode{"Code184Divide", 184, 0x00F7},
                      SymbolCode{"Code185NotEqual", 185, 0x2260},
                      SymbolCode{"Code214SquareRoot", 214, 0x221A},
                      SymbolCode{"Code165Infinity", 165, 0x221E},
                      SymbolCode{"MinusIsMinusSign", u'-', 0x2212},
                      SymbolCode{"DigitKept", u'7', u'7'},
                      SymbolCode{"PlusKept", u'+', u'+'},
                      SymbolCode{"UnassignedCode128Kept", 128, 128},
                      SymbolCode{"PrivateUseFormOf172", 0xF0AC, 0x2190},
                      SymbolCode{"ControlCodeKept", 9, 9},
                      SymbolCode{"OtherCharacterKept", 0x2190, 0x2190}),
    [](const auto& info) { return std::string(info.param.name); });

// Each character is mapped on its own: 'a' becomes alpha, 'b' becomes beta, 0xAC becomes the left
// arrow, and '1' stays '1'.
TEST(SymbolTextToUnicode, MapsEveryCharacter) {
  EXPECT_EQ(SymbolTextToUnicode(QString::fromUtf16(u"ab\u00AC1")), QString::fromUtf16(u"\u03B1\u03B2\u21901"));
}

// A DecodeDrawnText row: the bytes, the character count passed in, and the UTF-16 text expected. A
// negative count means read to the NUL.
struct Decoding {
  const char* name;
  const char* text;
  int count;
  const char16_t* expected;
};

void PrintTo(const Decoding& row, std::ostream* os) { *os << row.name; }

class DecodeDrawnTextCases : public ::testing::TestWithParam<Decoding> {};

TEST_P(DecodeDrawnTextCases, Decodes) {
  const Decoding& row = GetParam();
  EXPECT_EQ(DecodeDrawnText(row.text, row.count), QString::fromUtf16(row.expected));
}

// The count is in decoded characters, not bytes: E2 86 90 is one UTF-8 character, so a count of 2
// takes it and 'x'. C3 followed by '(' lacks a valid continuation byte, and C0 AF is an overlong
// form, so each of those bytes becomes its own Latin-1 character.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeDrawnTextCases,
    ::testing::Values(Decoding{"AsciiWhole", "Split", 5, u"Split"},
                      Decoding{"CountTakesTheFirstCharacters", "Splitter", 5, u"Split"},
                      Decoding{"NegativeCountReadsToTheNul", "Join", -1, u"Join"},
                      Decoding{"StopsAtTheNulBeforeTheCount", "Ab", 10, u"Ab"},
                      Decoding{"Utf8NotSignIsOneCharacter", "\xC2\xAC", 1, u"\u00AC"},
                      Decoding{"Utf8CountsCharactersNotBytes", "\xE2\x86\x90x", 2, u"\u2190x"},
                      Decoding{"LoneHighByteIsLatin1", "\xAC", 1, u"\u00AC"},
                      Decoding{"BrokenSequenceIsLatin1", "\xC3(", 2, u"\u00C3("},
                      Decoding{"OverlongSequenceIsLatin1", "\xC0\xAF", 2, u"\u00C0\u00AF"},
                      Decoding{"ZeroCountIsEmpty", "abc", 0, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A null pointer gives an empty string whatever the count.
TEST(DecodeDrawnText, NoTextIsEmpty) { EXPECT_TRUE(DecodeDrawnText(nullptr, 3).isEmpty()); }

}  // namespace
