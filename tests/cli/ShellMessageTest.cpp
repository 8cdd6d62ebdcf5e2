// What the shell prints for each kind of box the engine shows.

#include <gtest/gtest.h>

#include "cli/ShellMessage.h"

using namespace velto;

namespace {

struct Row {
  const char* name;
  const char* box;
  const char* printed;
};

// A box of a known failure heading, a blank line ("\r\n\r\n") and a detail prints the detail
// alone. A heading with no detail, or any other two-paragraph box, prints unchanged.
const Row kRows[] = {
    {"SplitFailureGivesItsDetailOnly",
     "Split Files Failed  or \r\n You did not choose a file\r\n\r\nreport.doc: No such file or directory.",
     "report.doc: No such file or directory."},
    {"JoinFailureGivesItsDetailOnly",
     "The file could not be located or, \r\nYou did not choose a file\r\n\r\ne.bin Disk 3: Input/output error.",
     "e.bin Disk 3: Input/output error."},
    {"HeadingWithoutDetailStays", "Split Files Failed  or \r\n You did not choose a file",
     "Split Files Failed  or \r\n You did not choose a file"},
    {"OtherTwoParagraphBoxesStayWhole", "The split was cancelled.\r\n\r\nNothing was kept.",
     "The split was cancelled.\r\n\r\nNothing was kept."},
    {"OneParagraphStays", "The Files have been successfully joined.", "The Files have been successfully joined."},
};

TEST(ShellMessage, EachBox) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // Rows are decoded as UTF-8 on both sides, so only ShellMessage's reshaping can make them
    // differ.
    EXPECT_EQ(ShellMessage(QString::fromUtf8(row.box)), QString::fromUtf8(row.printed));
  }
}

}  // namespace
