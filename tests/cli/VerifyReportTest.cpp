/*
 * Exercises ReportVerify on hand-made VerifyResult values, with no files on disk. Per-disk lines
 * go to a standard-output sink, and messages go through a StatusOutput with progress off into a
 * standard-error buffer. The returned status is 0 or 1. The cases cover the disk lines, the
 * reasons of unreadable disks, the wording of the not-OK count through NotOkText, a cancel, a
 * whole that differs or was not checked, and a missing or unreadable checksum list.
 */
#include <gtest/gtest.h>

#include "cli/VerifyReport.h"

using namespace velto;

namespace {

struct Report {
  // Starts at -1 so that a report whose status was never set can be told apart from 0 or 1.
  int status = -1;
  QByteArray out;
  QByteArray err;
};

Report Reported(const VerifyResult& result) {
  Report report;
  StatusOutput errors([&report](const QByteArray& bytes) { report.err += bytes; }, false);
  // Only the file name report.doc from this path shows, both in the disk lines and in the checksum
  // list's name.
  report.status = ReportVerify(QStringLiteral("pieces/report Splitted Files/report.doc"), result, errors,
                               [&report](const QByteArray& bytes) { report.out += bytes; });
  return report;
}

// Marks the list as present; a default VerifyResult, as in NoCheckIsAFailure, instead reports that
// there is no checksum list.
VerifyResult Checked(std::vector<DiskStatus> disks, VerifyResult::Whole whole = VerifyResult::Whole::Matches) {
  VerifyResult result;
  result.list = LoadedChecksumList::State::Present;
  result.disks = std::move(disks);
  result.whole = whole;
  return result;
}

TEST(VerifyReportTest, OneLinePerDiskAndFailureWhenAnyIsNotOk) {
  const Report report = Reported(Checked({DiskStatus::Ok, DiskStatus::Damaged, DiskStatus::WrongSize,
                                          DiskStatus::Missing, DiskStatus::Unreadable},
                                         VerifyResult::Whole::Unchecked));
  EXPECT_EQ(report.out,
            "report.doc Disk 1: OK\n"
            "report.doc Disk 2: DAMAGED\n"
            "report.doc Disk 3: WRONG SIZE\n"
            "report.doc Disk 4: MISSING\n"
            "report.doc Disk 5: UNREADABLE\n");
  // Four of the five statuses count as not OK, and the whole being Unchecked adds no line while
  // some disks are bad.
  EXPECT_EQ(report.err, "velto-splitter: 4 of 5 disks are not OK\n");
  EXPECT_EQ(report.status, 1);
}

TEST(VerifyReportTest, AnUnreadableDiskSaysWhyOnStandardError) {
  VerifyResult result = Checked({DiskStatus::Ok, DiskStatus::Unreadable}, VerifyResult::Whole::Unchecked);
  // Reasons line up with disks by index. The empty one for disk 1 writes nothing, and each reason
  // comes before the count.
  result.reasons = {QString(), QStringLiteral("report.doc Disk 2: Input/output error.")};
  const Report report = Reported(result);
  EXPECT_EQ(report.out, "report.doc Disk 1: OK\nreport.doc Disk 2: UNREADABLE\n");
  EXPECT_EQ(report.err,
            "velto-splitter: report.doc Disk 2: Input/output error.\n"
            "velto-splitter: 1 of 2 disks is not OK\n");
  EXPECT_EQ(report.status, 1);
}

TEST(VerifyReportTest, TheCountIsSaidInGoodEnglish) {
  // The noun follows the total and the verb follows the not-OK count.
  EXPECT_EQ(NotOkText(1, 1), "1 of 1 disk is not OK");
  EXPECT_EQ(NotOkText(1, 10), "1 of 10 disks is not OK");
  EXPECT_EQ(NotOkText(2, 10), "2 of 10 disks are not OK");
}

TEST(VerifyReportTest, AllOkSucceedsQuietly) {
  const Report report = Reported(Checked({DiskStatus::Ok, DiskStatus::Ok}));
  EXPECT_EQ(report.out, "report.doc Disk 1: OK\nreport.doc Disk 2: OK\n");
  EXPECT_EQ(report.err, "");
  EXPECT_EQ(report.status, 0);
}

TEST(VerifyReportTest, ACancelOrAWholeThatDiffersIsAFailure) {
  VerifyResult cancelled = Checked({DiskStatus::Ok, DiskStatus::Unchecked}, VerifyResult::Whole::Unchecked);
  cancelled.cancelled = true;
  const Report stopped = Reported(cancelled);
  EXPECT_EQ(stopped.out, "report.doc Disk 1: OK\nreport.doc Disk 2: UNCHECKED\n");
  // The cancel line replaces the count, so disk 2, shown as UNCHECKED, is not reported as not OK.
  EXPECT_EQ(stopped.err, "velto-splitter: The check was cancelled.\n");
  EXPECT_EQ(stopped.status, 1);

  // With every disk OK, a whole left Unchecked is reported as differing, the same as Differs.
  for (const VerifyResult::Whole whole : {VerifyResult::Whole::Differs, VerifyResult::Whole::Unchecked}) {
    const Report report = Reported(Checked({DiskStatus::Ok}, whole));
    EXPECT_EQ(report.err, "velto-splitter: the disks together differ from the file that was split\n");
    EXPECT_EQ(report.status, 1);
  }
}

TEST(VerifyReportTest, NoCheckIsAFailure) {
  VerifyResult absent;
  const Report noList = Reported(absent);
  EXPECT_EQ(noList.err, "velto-splitter: cannot check: there is no checksum list report.doc.sha256\n");
  EXPECT_EQ(noList.out, "");
  EXPECT_EQ(noList.status, 1);

  VerifyResult malformed;
  malformed.list = LoadedChecksumList::State::Malformed;
  EXPECT_EQ(Reported(malformed).err,
            "velto-splitter: cannot check: the checksum list report.doc.sha256 cannot be read\n");
  // Even with the list present, no disks at all is a failure.
  EXPECT_EQ(Reported(Checked({})).status, 1);
}

}  // namespace
