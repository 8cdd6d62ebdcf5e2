// A job's report: each message's box text, and what a failure adds under it.

#include <gtest/gtest.h>

#include "engine/base/JobReport.h"

using namespace velto;

namespace {

TEST(JobReport, AFailureIsAParagraphUnderTheText) {
  JobReport report;
  // The Failure's place, reason and advice join as "place: reason. advice", and a blank line
  // separates them from the old text.
  report.Warn(QStringLiteral("Split Files Failed  or \r\n You did not choose a file"),
              Failure{QStringLiteral("report.doc Disk 3"), QStringLiteral("No space left on device"),
                      QStringLiteral("Free some space and split again.")});
  ASSERT_EQ(report.messages.size(), 1u);
  const JobMessage& message = report.messages[0];
  EXPECT_TRUE(message.warns());
  EXPECT_EQ(message.detail, "report.doc Disk 3: No space left on device. Free some space and split again.");
  EXPECT_EQ(message.BoxText(),
            "Split Files Failed  or \r\n You did not choose a file\r\n\r\n"
            "report.doc Disk 3: No space left on device. Free some space and split again.");
}

// No file was chosen: the old text alone, as it always was.
TEST(JobReport, AnEmptyFailureLeavesTheTextAlone) {
  JobReport report;
  // An empty Failure adds no detail, so BoxText is the text unchanged.
  report.Warn(QStringLiteral("The file could not be located or, \r\nYou did not choose a file"), Failure{});
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_TRUE(report.messages[0].detail.isEmpty());
  EXPECT_EQ(report.messages[0].BoxText(), "The file could not be located or, \r\nYou did not choose a file");
}

TEST(JobReport, TheLastMessageIsTheOutcome) {
  JobReport report;
  // A report with no messages has no outcome.
  EXPECT_EQ(report.Outcome(), nullptr);
  report.Inform(QStringLiteral("The Files have been successfully joined."));
  report.Inform(QStringLiteral("Disk 2 was rebuilt from the recovery data."));
  ASSERT_NE(report.Outcome(), nullptr);
  // The outcome is the latest message, not the first, even when both are informational.
  EXPECT_EQ(report.Outcome()->text, "Disk 2 was rebuilt from the recovery data.");
  EXPECT_FALSE(report.Outcome()->warns());
}

}  // namespace
