/*
 * Drives the size box with typed and pasted text under both an English and a German decimal
 * separator. Fractions are cut toward zero, very large numbers are rewritten in exponent form, and
 * text that is not an integer raises one warning and is left as written. A whole number is never
 * rewritten, so the caret stays where it was. The fixture's member order matters: the locale is
 * set first, so the separator and the window are both built under it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "common/NumberText.h"
#include "tests/support/Locales.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

const QString kNotInteger = QStringLiteral("It must have to be integer.");

class SizeBox : public ::testing::TestWithParam<LocaleCase> {
 protected:

  // Replaces the box's text through the program, as a paste does.
  void Write(const QString& text) { window_.txtFileLength->setText(text); }
  QString Text() const { return window_.txtFileLength->text(); }

  // Declared first, so it is built before the window and undone only after the window is gone.
  ScopedLocale locale_{GetParam()};
  const QString separator_ = DecimalSeparator();
  frmMain window_;
  RecordedMessages boxes_;
};

// Typing the separator after digits removes it at once, with no warning.
TEST_P(SizeBox, TypedPointAfterDigitsVanishesAtOnce) {
  Write(QString());
  boxes_.messages.clear();
  QTest::keyClicks(window_.txtFileLength, QStringLiteral("12"));
  QTest::keyClicks(window_.txtFileLength, separator_);
  EXPECT_EQ(Text(), "12");
  EXPECT_TRUE(boxes_.messages.empty());
}

TEST_P(SizeBox, FractionsAreCutTowardZero) {
  const struct {
    const char* pasted;
    const char* kept;
  } rows[] = {{"12.9", "12"}, {"-3.9", "-3"}, {"1457644.", "1457644"}, {"0.5", "0"}, {"-0.5", "0"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pasted);
    // Each row is passed through Local, so one table serves both locales.
    Write(Local(row.pasted));
    EXPECT_EQ(Text(), row.kept);
  }
  EXPECT_TRUE(boxes_.messages.empty());
}

TEST_P(SizeBox, LoneMinusWarnsAndStaysThenADigitCompletesIt) {
  Write(QStringLiteral("7"));
  window_.txtFileLength->selectAll();
  QTest::keyClicks(window_.txtFileLength, QStringLiteral("-"));
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kNotInteger);
  EXPECT_EQ(boxes_.messages[0].style, vbInformation);
  EXPECT_EQ(boxes_.messages[0].title, "Velto File Splitter r1.0");
  EXPECT_EQ(Text(), "-");
  QTest::keyClicks(window_.txtFileLength, QStringLiteral("5"));
  EXPECT_EQ(Text(), "-5");
  // The count is still 1: text that becomes valid raises no further warning.
  EXPECT_EQ(boxes_.messages.size(), 1u);
}

// An empty box is not an integer either, so deleting the last character warns.
TEST_P(SizeBox, DeletingTheLastCharacterWarnsAndLeavesItEmpty) {
  Write(QStringLiteral("7"));
  window_.txtFileLength->end(false);
  QTest::keyClick(window_.txtFileLength, Qt::Key_Backspace);
  EXPECT_EQ(Text(), "");
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, kNotInteger);
}

TEST_P(SizeBox, LettersWarnAndStay) {
  Write(QStringLiteral("12a"));
  EXPECT_EQ(Text(), "12a");
  ASSERT_EQ(boxes_.messages.size(), 1u);
}

TEST_P(SizeBox, HugeNumbersAreWrittenInExponentForm) {
  Write(QStringLiteral("123456789012345678"));
  // 18 digits are kept to 15 significant ones, rounded: 1.23456789012345678 becomes
  // 1.23456789012346.
  EXPECT_EQ(Text(), Local("1.23456789012346E+17"));
  EXPECT_TRUE(boxes_.messages.empty());
}

TEST_P(SizeBox, WhatTheBoxWritesReadsBackAsItself) {
  const struct {
    const char* pasted;
    const char* kept;
  } rows[] = {{"1.7976931348623157E+308", "1.79769313486231E+308"},
              {"-1.7976931348623157E+308", "-1.79769313486231E+308"},
              {"1234567890123456", "1.23456789012346E+15"},
              {"1E-400", "0"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pasted);
    Write(Local(row.pasted));
    EXPECT_EQ(Text(), Local(row.kept));
  }
  EXPECT_TRUE(boxes_.messages.empty());
}

TEST_P(SizeBox, AWholeNumberIsNotWrittenAgainSoTheCaretStays) {
  Write(QStringLiteral("123"));
  window_.txtFileLength->setCursorPosition(1);
  QTest::keyClicks(window_.txtFileLength, QStringLiteral("9"));
  EXPECT_EQ(Text(), "1923");
  // QLineEdit::setText moves the caret to the end, so a caret left at 2 proves the box did not
  // write its text again.
  EXPECT_EQ(window_.txtFileLength->cursorPosition(), 2);
}

// Every SizeBox test runs once for each locale and is named after it.
INSTANTIATE_TEST_SUITE_P(Separators, SizeBox, ::testing::Values(kEnglish, kGerman),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeBoxUnderComma, AFullStopIsNotTheSeparatorThere) {
  ScopedLocale german(kGerman);
  frmMain window;
  RecordedMessages boxes;
  // Under a comma separator "12.9" is not a number, so it warns and is left as it is.
  window.txtFileLength->setText(QStringLiteral("12.9"));
  EXPECT_EQ(window.txtFileLength->text(), "12.9");
  EXPECT_EQ(boxes.messages.size(), 1u);
}

}  // namespace
