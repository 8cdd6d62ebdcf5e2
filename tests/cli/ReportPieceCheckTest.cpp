/*
 * Feeds hand-built PieceCheck values to ReportPieceCheck and records what it reports. Reported
 * gathers standard output and standard error into a Report through two callbacks, and keeps the
 * returned status. The aggregate rows give a bool, a message and a list of disks, each a number, a
 * DiskState and optionally a message. Every listed disk gets one output line named from the file
 * part of the path. Summaries and causes go to standard error with the "velto-splitter: " prefix.
 * Only a checked run whose disks are all OK, with no cancel and no whole-file difference, returns
 * 0.
 */
#include <gtest/gtest.h>

#include "cli/PieceCheck.h"

using namespace velto;

namespace {

struct Report {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

Report Reported(const PieceCheck& check) {
  Report report;
  // Error text reaches report.err through StatusOutput. Lines for each disk reach report.out
  // through the last argument of ReportPieceCheck.
  StatusOutput errors([&report](const QByteArray& bytes) { report.err += bytes; }, false);
  // Output lines begin with "report.doc", the last part of this path; the folders before it are
  // not printed.
  report.status = ReportPieceCheck(QStringLiteral("pieces/report Splitted Files/report.doc"), check,
                                   errors, [&report](const QByteArray& bytes) { report.out += bytes; });
  return report;
}

TEST(ReportPieceCheckTest, OneLinePerDiskAndFailureWhenAnyIsNotOk) {
  const Report report = Reported({true, {},
                             {{1, DiskState::Ok}, {2, DiskState::Damaged}, {3, DiskState::WrongSize},
                              {4, DiskState::Missing}}});
  EXPECT_EQ(report.out,
            "report.doc Disk 1: OK\n"
            "report.doc Disk 2: DAMAGED\n"
            "report.doc Disk 3: WRONG SIZE\n"
            "report.doc Disk 4: MISSING\n");
  // "3 of 4" counts every disk whose state is not Ok, whatever the state.
  EXPECT_EQ(report.err, "velto-splitter: 3 of 4 disks are not OK\n");
  EXPECT_EQ(report.status, 1);
}

TEST(ReportPieceCheckTest, AnUnreadableDiskSaysWhyOnStandardError) {
  const Report report =
      Reported({true, {}, {{1, DiskState::Ok}, {2, DiskState::Unreadable, "report.doc Disk 2: Input/output error."}}});
  EXPECT_EQ(report.out, "report.doc Disk 1: OK\nreport.doc Disk 2: UNREADABLE\n");
  // The unreadable disk's own message comes first, then the count of disks that are not OK.
  EXPECT_EQ(report.err,
            "velto-splitter: report.doc Disk 2: Input/output error.\n"
            "velto-splitter: 1 of 2 disks are not OK\n");
  EXPECT_EQ(report.status, 1);
}

TEST(ReportPieceCheckTest, AllOkSucceedsQuietly) {
  const Report report = Reported({true, {}, {{1, DiskState::Ok}, {2, DiskState::Ok}}});
  EXPECT_EQ(report.out, "report.doc Disk 1: OK\nreport.doc Disk 2: OK\n");
  EXPECT_EQ(report.err, "");
  EXPECT_EQ(report.status, 0);
}

TEST(ReportPieceCheckTest, ACancelOrAWholeThatDiffersIsAFailure) {
  PieceCheck cancelled{true, {}, {{1, DiskState::Ok}, {2, DiskState::Unchecked}}};
  cancelled.cancelled = true;
  const Report stopped = Reported(cancelled);
  EXPECT_EQ(stopped.out, "report.doc Disk 1: OK\nreport.doc Disk 2: UNCHECKED\n");
  EXPECT_EQ(stopped.err, "velto-splitter: The check was cancelled.\n");
  EXPECT_EQ(stopped.status, 1);

  PieceCheck differs{true, {}, {{1, DiskState::Ok}}};
  differs.wholeDiffers = true;
  const Report report = Reported(differs);
  EXPECT_EQ(report.err, "velto-splitter: the disks together differ from the file that was split\n");
  EXPECT_EQ(report.status, 1);
}

TEST(ReportPieceCheckTest, NoCheckIsAFailure) {
  const Report unchecked = Reported({false, QStringLiteral("no checksum list"), {}});
  EXPECT_EQ(unchecked.err, "velto-splitter: no checksum list\n");
  EXPECT_EQ(unchecked.status, 1);
  // A checked result that lists no disks also fails.
  EXPECT_EQ(Reported({true, {}, {}}).status, 1);
}

}  // namespace
