/*
 * Replays whole input sequences on a StandInMainWindow, whose size box writes nothing of its own,
 * so each row sees exactly the text the calculator hands over. After every single input it
 * compares the readout, and at the end it compares the size box, the calculator's visibility, both
 * registers as Describe text, and every message box raised. Every row runs under both the English
 * and the German locale, with expected texts translated through Local. The registers start empty
 * for each run, as at program start, and "C" or a hand-off turns them into the number zero.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "tests/calculator/CalculatorHarness.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

// One input sequence from program start: the readout after each input, and
// the size box, the window's visibility and the registers at the end. Texts
// use "." for the separator.
struct SequenceRow {
  const char* name;
  // The text the size box holds before the first input; "S" copies it into the readout and the
  // first register.
  const char* sizeBoxBefore;
  const char* inputs;  // see Press()
  // One entry per input character, in order, checked right after that input.
  std::vector<const char*> readouts;
  const char* sizeBoxAfter;
  bool visibleAfter;
  // Describe text of FirstOperand once the last input is done.
  const char* firstOperand;
  const char* secondOperand;
  // Prompts of the expected message boxes, in the order they are raised.
  std::vector<const char*> messages;
};

constexpr const char* kSize = "1457644";
// What Describe gives for a register holding the number zero, which is what clearing leaves.
constexpr const char* kZero = "number 0";
constexpr bool kShown = true;
constexpr bool kHidden = false;
const char* const kDivideByZero = "Can't divide by zero";

// A trace of "C5+3=": "C" shows "0.", "5" shows "5.", "+" keeps "5.", "3" shows "3.", and "="
// shows the result "8" with no separator, writes it to the size box and hides the calculator.
// Results appear as numbers without a trailing separator, while typed and seeded texts stay as
// typed, so "C9/0=" leaves "9." after the warning. Operators apply left to right: in "C2+3*" the
// "*" first works out 5.
const SequenceRow kRows[] = {
    // Inputs from the state Cancel leaves.
    {"DigitsGoInFrontOfTheSeparator", kSize, "C123", {"0.", "1.", "12.", "123."}, kSize, kShown, kZero, kZero, {}},
    {"PointMakesTheFollowingDigitsFractional", kSize, "C.5", {"0.", "0.", "0.5"}, kSize, kShown, kZero, kZero, {}},
    {"PointAfterDigitsMakesTheFollowingDigitsFractional", kSize, "C12.5", {"0.", "1.", "12.", "12.", "12.5"}, kSize, kShown, kZero, kZero, {}},
    {"SecondPointChangesNothing", kSize, "C1.2.3", {"0.", "1.", "1.", "1.2", "1.2", "1.23"}, kSize, kShown, kZero, kZero, {}},
    {"MinusFirstIsTheSignOfTheFirstNumber", kSize, "C-5", {"0.", "-0.", "-5."}, kSize, kShown, kZero, kZero, {}},
    {"PointAfterTheSignShowsNegativeZero", kSize, "C-.5=", {"0.", "-0.", "-0.", "-0.5", "-0.5"}, "-0.5", kHidden, kZero, kZero, {}},
    {"AddThenEqualsHandsTheSumToTheSizeBox", kSize, "C5+3=", {"0.", "5.", "5.", "3.", "8"}, "8", kHidden, kZero, kZero, {}},
    {"MinusAfterAnOperatorIsTheSignOfTheNextNumber", kSize, "C5+-3=", {"0.", "5.", "5.", "-", "-3.", "2"}, "2", kHidden, kZero, kZero, {}},
    {"MinusAfterANumberSubtracts", kSize, "C2-5=", {"0.", "2.", "2.", "5.", "-3"}, "-3", kHidden, kZero, kZero, {}},
    {"EvaluatesLeftToRightWithoutPrecedence", kSize, "C2+3*4=", {"0.", "2.", "2.", "3.", "5", "4.", "20"}, "20", kHidden, kZero, kZero, {}},
    {"QuotientShowsTheSeparator", kSize, "C5/2=", {"0.", "5.", "5.", "2.", "2.5"}, "2.5", kHidden, kZero, kZero, {}},
    {"QuotientHasAtMostFifteenSignificantDigits", kSize, "C1/3=", {"0.", "1.", "1.", "3.", "0.333333333333333"}, "0.333333333333333", kHidden, kZero, kZero, {}},
    {"FractionalFactorCounts", kSize, "C2.5*4=", {"0.", "2.", "2.", "2.5", "2.5", "4.", "10"}, "10", kHidden, kZero, kZero, {}},
    {"FractionalDivisorIsNoZero", kSize, "C1/0.5=", {"0.", "1.", "1.", "0.", "0.", "0.5", "2"}, "2", kHidden, kZero, kZero, {}},
    {"SumOfFractionsShowsFifteenDigits", kSize, "C0.1+0.2=", {"0.", "0.", "0.", "0.1", "0.1", "0.", "0.", "0.2", "0.3"}, "0.3", kHidden, kZero, kZero, {}},
    {"LeadingZerosStayAndCountForNothing", kSize, "C05+1=", {"0.", "0.", "05.", "05.", "1.", "6"}, "6", kHidden, kZero, kZero, {}},
    {"DivisionByZeroWarnsAndKeepsTheFirstOperand", kSize, "C9/0=", {"0.", "9.", "9.", "0.", "9."}, "9.", kHidden, kZero, kZero, {kDivideByZero}},
    {"DivisorTypedAsZeroPointIsZero", kSize, "C9/0.=", {"0.", "9.", "9.", "0.", "0.", "9."}, "9.", kHidden, kZero, kZero, {kDivideByZero}},
    {"DivisorTypedAsTwoZerosIsZero", kSize, "C9/00=", {"0.", "9.", "9.", "0.", "00.", "9."}, "9.", kHidden, kZero, kZero, {kDivideByZero}},
    {"OperatorTakesTheReadoutTextAsFirstOperand", kSize, "C5+3", {"0.", "5.", "5.", "3."}, kSize, kShown, "text 5.", kZero, {}},
    {"EvaluationLeavesANumberInTheAccumulator", kSize, "C2+3*", {"0.", "2.", "2.", "3.", "5"}, kSize, kShown, "number 5", "text 3.", {}},
    {"SecondMinusAfterTheSignAtStartAddsNoSign", kSize, "C--5+2=", {"0.", "-0.", "-0.", "-5.", "-5.", "2.", "-3"}, "-3", kHidden, kZero, kZero, {}},
    // The second minus takes the lone "-" as the first operand, which is no
    // number: the evaluation is refused, the pending "+" stays, and the
    // readout still shows what was typed.
    {"SecondMinusAfterAnOperatorLeavesANonNumberToEvaluate", kSize, "C5+--3=", {"0.", "5.", "5.", "-", "-", "-3.", "-3."}, "-3.", kHidden, kZero, kZero, {"\"-\" is not a number"}},
    {"CancelClearsEverythingButTheSizeBox", kSize, "C5+3C2=", {"0.", "5.", "5.", "3.", "0.", "2.", "2."}, "2.", kHidden, kZero, kZero, {}},

    // Backspace.
    {"BackspaceDropsTheLastDigit", kSize, "C123<", {"0.", "1.", "12.", "123.", "12."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceOnTwoCharactersResetsReadoutAndRegistersOnly", kSize, "C7+5<3=", {"0.", "7.", "7.", "5.", "0.", "03.", "3"}, "3", kHidden, kZero, kZero, {}},
    {"BackspaceRoundsAFractionHalfAwayFromZero", kSize, "C2.567<", {"0.", "2.", "2.", "2.5", "2.56", "2.567", "3."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceRoundsANegativeFractionHalfAwayFromZero", kSize, "C-2.567<", {"0.", "-0.", "-2.", "-2.", "-2.5", "-2.56", "-2.567", "-3."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceOnALongNumberKeepsFifteenDigits", kSize, "C1234567890123456789<", {"0.", "1.", "12.", "123.", "1234.", "12345.", "123456.", "1234567.", "12345678.", "123456789.", "1234567890.", "12345678901.", "123456789012.", "1234567890123.", "12345678901234.", "123456789012345.", "1234567890123456.", "12345678901234567.", "123456789012345678.", "1234567890123456789.", "123456789012346000."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceOnAOneDigitResultResetsToZero", kSize, "C2*4*<", {"0.", "2.", "2.", "4.", "8", "0."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceCutsASignedDigitToALoneMinusThenToZero", kSize, "C-5<<", {"0.", "-0.", "-5.", "-", "0."}, kSize, kShown, kZero, kZero, {}},
    {"BackspaceOnAnEmptySeededTextResetsToZero", "", "S<", {"", "0."}, "", kShown, kZero, kZero, {}},

    // The hand-off with the main window's calculator button.
    {"EqualsFirstAfterStartHandsTheSeededTextOver", kSize, "S=", {"1457644", "1457644"}, kSize, kHidden, kZero, kZero, {}},
    {"OperatorFirstAfterStartDoesNotTakeTheSeededText", kSize, "S+2=", {"1457644", "1457644", "2.", "2."}, "2.", kHidden, kZero, kZero, {}},
    {"MinusAfterAnEqualsWithoutOperandHandsTheSignedTextOver", "100", "S=S-", {"100", "100", "100", "-100"}, "-100", kHidden, kZero, kZero, {}},
    {"SeededTextIsTheFirstOperandAfterAnEquals", kSize, "C5+3=S+2=", {"0.", "5.", "5.", "3.", "8", "8", "8", "2.", "10"}, "10", kHidden, kZero, kZero, {}},
    {"EscWithAnOperatorPendingAppliesItToTheSeededText", "100", "C5+ES2=", {"0.", "5.", "5.", "5.", "100", "2.", "102"}, "102", kHidden, kZero, kZero, {}},
    {"DigitAfterASeededTextWithoutSeparatorGoesAtItsEnd", "345", "C12S6", {"0.", "1.", "12.", "345", "3456."}, "345", kShown, "text 345", kZero, {}},
    {"FocusOnTheCalculatorButtonHidesAndClearsTheRegisters", kSize, "C5+F", {"0.", "5.", "5.", "5."}, kSize, kHidden, kZero, kZero, {}},
    {"SeededTextThatIsNoNumberIsNotEvaluated", "abc", "C5+ES2=", {"0.", "5.", "5.", "5.", "abc", "2.", "2."}, "2.", kHidden, kZero, kZero, {"\"abc\" is not a number"}},
    {"ResultBeyondADoubleIsRefused", "1E+308", "C5+ES*9=", {"0.", "5.", "5.", "5.", "1E+308", "1E+308", "9.", "1E+308"}, "1E+308", kHidden, kZero, kZero, {"The result is too large"}},
};

// The locale member is built from GetParam, so it is in force before anything else in the test
// runs.
class CalculatorSequence : public ::testing::TestWithParam<std::tuple<LocaleCase, SequenceRow>> {
 protected:
  void SetUp() override {
    // Program start: the registers hold nothing yet.
    FirstOperand = Variant();
    SecondOperand = Variant();
  }

  ScopedLocale locale_{std::get<0>(GetParam())};
};

TEST_P(CalculatorSequence, ShowsEachReadoutAndHandsOverTheResult) {
  const SequenceRow& row = std::get<1>(GetParam());
  // The loop indexes inputs by the number of readouts, so a row whose counts differ would read
  // past its input string; this check stops the test before that can happen.
  ASSERT_EQ(std::strlen(row.inputs), row.readouts.size()) << "one readout per input";

  // The size box is filled with the localized starting text, so a German run starts from, for
  // example, "1E+308" in that locale's form.
  StandInMainWindow main(Local(row.sizeBoxBefore));
  // The calculator is shown directly rather than through "S", so nothing is seeded unless the row
  // presses "S" itself.
  main.calculator().show();
  RecordedMessages boxes;

  for (std::size_t i = 0; i < row.readouts.size(); ++i) {
    Press(main, row.inputs[i]);
    EXPECT_EQ(main.calculator().Readout->text(), Local(row.readouts[i]))
        << "after input " << i + 1 << " '" << row.inputs[i] << "'";
  }

  EXPECT_EQ(main.txtFileLength->text(), Local(row.sizeBoxAfter));
  EXPECT_EQ(main.calculator().isVisible(), row.visibleAfter);
  EXPECT_EQ(Describe(FirstOperand), Local(row.firstOperand));
  EXPECT_EQ(Describe(SecondOperand), Local(row.secondOperand));
  // The counts must match before the loop below indexes into the recorded messages.
  ASSERT_EQ(boxes.messages.size(), row.messages.size());
  for (std::size_t i = 0; i < row.messages.size(); ++i) {
    EXPECT_EQ(boxes.messages[i].prompt, Local(row.messages[i]));
    // Every message box a sequence raises must use the exclamation style and the calculator's
    // title.
    EXPECT_EQ(boxes.messages[i].style, vbExclamation);
    EXPECT_EQ(boxes.messages[i].title, "Calculator");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalculatorSequence, ::testing::Combine(::testing::Values(kEnglish, kGerman), ::testing::ValuesIn(kRows)),
    [](const ::testing::TestParamInfo<CalculatorSequence::ParamType>& info) {
      // Each test name is the row name followed by the locale name.
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

}  // namespace
