/*
 * Checks how StatusOutput writes to a byte sink: messages come out as lines prefixed with the
 * program name, and progress is drawn only when the output is marked as a terminal. Progress is
 * redrawn in place with carriage returns and cleared before any message is written.
 */
#include <gtest/gtest.h>

#include "cli/StatusOutput.h"

using namespace velto;

namespace {

struct Captured {
  QByteArray bytes;
  // The sink appends to bytes through the captured this, so the Captured object must outlive any
  // StatusOutput that holds the sink.
  StatusOutput::Sink Sink() {
    return [this](const QByteArray& more) { bytes += more; };
  }
};

TEST(StatusOutputTest, MessagesBecomeOnePrefixedLine) {
  Captured err;
  StatusOutput output(err.Sink(), false);
  // Whitespace around a line break collapses to one space, while the double space inside the line
  // is kept.
  output.Message(QStringLiteral("Split Files Failed  or \r\n You did not choose a file"));
  output.Message(QStringLiteral("The file could not be located or, \r\nYou did not choose a file"));
  EXPECT_EQ(err.bytes,
            "velto-splitter: Split Files Failed  or You did not choose a file\n"
            "velto-splitter: The file could not be located or, You did not choose a file\n");
}

TEST(StatusOutputTest, EachParagraphIsALineOfItsOwn) {
  Captured err;
  StatusOutput output(err.Sink(), false);
  output.Message(QStringLiteral("Split Files Failed  or \r\n You did not choose a file\r\n\r\n"
                                "report.doc Disk 3: No space left on device. Free some space and split again."));
  // A blank line, even one holding a space, ends a paragraph, and trailing newlines add no empty
  // line.
  output.Message(QStringLiteral("one\n \ntwo\r\nthree\n\n\n"));
  EXPECT_EQ(err.bytes,
            "velto-splitter: Split Files Failed  or You did not choose a file\n"
            "velto-splitter: report.doc Disk 3: No space left on device. Free some space and split again.\n"
            "velto-splitter: one\n"
            "velto-splitter: two three\n");
}

TEST(StatusOutputTest, ProgressIsRedrawnInPlaceOnATerminal) {
  Captured err;
  StatusOutput output(err.Sink(), true);
  output.Progress(QStringLiteral("Joining a: disk 10"));
  output.Progress(QStringLiteral("Joining a: disk 10"));  // unchanged: not written again
  output.Progress(QStringLiteral("Joining a: disk 9"));   // shorter: blanks over the rest
  output.Message(QStringLiteral("done"));                 // on a line of its own
  output.EndProgress();                                   // nothing left to clear
  // Before the message the line is wiped with a carriage return, as many spaces as the last drawn
  // line, and another carriage return.
  EXPECT_EQ(err.bytes,
            "\rJoining a: disk 10"
            "\rJoining a: disk 9 \b"
            "\r                 \r"
            "velto-splitter: done\n");
}

TEST(StatusOutputTest, NoProgressWhenNotATerminal) {
  Captured err;
  StatusOutput output(err.Sink(), false);
  output.Progress(QStringLiteral("Splitting a: disk 1 of 2, 50%"));
  output.EndProgress();
  output.Message(QStringLiteral("done"));
  EXPECT_EQ(err.bytes, "velto-splitter: done\n");
}

}  // namespace
