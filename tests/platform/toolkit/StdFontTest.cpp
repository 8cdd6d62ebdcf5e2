/*
 * Checks StdFont. Bold is derived from Weight. Clone gives a separate object that SameAs reports
 * equal until an attribute changes. ToQFont sets the size in whole pixels, and sizes that are not
 * finite are refused.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <limits>

#include "platform/toolkit/StdFont.h"

using namespace velto;

TEST(StdFont, BoldFollowsWeight) {
  StdFont font(QStringLiteral("Tahoma"), 8.25);
  EXPECT_FALSE(font.Bold());
  font.SetBold(true);
  // Setting Bold gives weight 700, and weight 400 reads as not bold.
  EXPECT_EQ(font.Weight(), 700);
  font.SetWeight(400);
  EXPECT_FALSE(font.Bold());
}

TEST(StdFont, CloneIsANewObjectWithTheSameAttributes) {
  StdFont font(QStringLiteral("Tahoma"), 9.75, 700);
  font.SetItalic(true);
  font.SetCharset(2);
  const StdFontRef copy = font.Clone();
  EXPECT_NE(copy.get(), &font);
  EXPECT_TRUE(copy->SameAs(font));
  copy->SetUnderline(true);
  EXPECT_FALSE(copy->SameAs(font));
}

TEST(StdFont, QtFontHasTheEmInWholePixels) {
  const QFont font = StdFont(QStringLiteral("Tahoma"), 8.25).ToQFont();
  // 8.25 points at 96 pixels per inch (1440 twips / 15) is 8.25 × 96 / 72 = 11 pixels.
  EXPECT_EQ(font.pixelSize(), 11);
  EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
}

// A size is kept only when it is a number that can be stored.
TEST(StdFont, ASizeThatIsNotFiniteLeavesTheSizeAsItWas) {
  StdFont font(QStringLiteral("Tahoma"), 9.75);
  for (const double size : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()}) {
    font.SetSize(size);
    EXPECT_EQ(font.Size(), 9.75);
    // A constructor given such a size falls back to 8.25 instead.
    EXPECT_EQ(StdFont(QStringLiteral("Tahoma"), size).Size(), 8.25);
  }
  font.SetSize(-3);
  // A negative size is still finite, so it is kept.
  EXPECT_EQ(font.Size(), -3);
}
