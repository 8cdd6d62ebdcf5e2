/*
 * Runs VerifyPieces on splits made with a checksum list and checks what it reports. The cases are
 * each damage row's per-disk statuses, a list whose whole-file digest does not fit, a malformed or
 * absent list, progress given in bounded slices, and a stop on cancel. Watcher records every
 * progress report and, when told to, asks to cancel after a given count. Each damage case also
 * snapshots the workspace to prove a verify writes nothing.
 */
#include "engine/checksums/VerifyPieces.h"

#include <gtest/gtest.h>

#include "engine/checksums/ChecksumListFile.h"
#include "tests/engine/checksums/ChecksumTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

using State = LoadedChecksumList::State;
using Whole = VerifyResult::Whole;

// Each status is followed by ", ", the last one too, so two disk lists compare as one string and
// both show in full on a failure.
std::string Names(const std::vector<DiskStatus>& disks) {
  std::string names;
  for (const DiskStatus status : disks) names += DiskStatusName(status).toStdString() + ", ";
  return names;
}

TEST(VerifyPieces, TellsEachDiskOfADamagedSplit) {
  for (const DamageCase& row : DamageCases()) {
    Workspace space;
    MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
    row.damage(space);
    const auto before = space.Snapshot();

    const VerifyResult result = VerifyPieces(space.Windows(DamagedSplit::Placeholder()));
    EXPECT_EQ(result.list, State::Present) << row.name;
    EXPECT_EQ(Names(result.disks), Names(row.disks)) << row.name;
    // An empty joinText marks a row whose join would succeed. Only then is the whole file expected
    // to be compared; otherwise its check is skipped.
    const bool allOk = row.joinText.isEmpty();
    EXPECT_EQ(result.whole, allOk ? Whole::Matches : Whole::Unchecked) << row.name;
    EXPECT_EQ(result.AllGood(), allOk) << row.name;
    EXPECT_FALSE(result.cancelled) << row.name;
    EXPECT_EQ(space.Snapshot(), before) << row.name << ": a verify only reads";
  }
}

TEST(VerifyPieces, AListThatDoesNotFitTheWholeFile) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  const QString placeholder = space.Windows(DamagedSplit::Placeholder());
  ChecksumList list = LoadChecksumList(placeholder).list;
  // Only the whole-file digest is replaced, so every disk still checks OK while the whole must
  // come out as Differs.
  list.wholeHash = QString(64, u'0');
  ASSERT_TRUE(WriteChecksumList(placeholder, list));

  const VerifyResult result = VerifyPieces(placeholder);
  EXPECT_EQ(Names(result.disks), "OK, OK, OK, OK, OK, OK, ");
  EXPECT_EQ(result.whole, Whole::Differs);
  EXPECT_FALSE(result.AllGood());
}

TEST(VerifyPieces, WithoutAUsableList) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  const QString placeholder = space.Windows(DamagedSplit::Placeholder());
  const QString list = DamagedSplit::Placeholder() + QStringLiteral(".sha256");

  // Renaming a listed disk to a path outside the folder makes the list Malformed, and then no disk
  // statuses are given.
  space.Write(list, space.Read(list)->replace("report.doc Disk 2", "../x"));
  VerifyResult result = VerifyPieces(placeholder);
  EXPECT_EQ(result.list, State::Malformed);
  EXPECT_TRUE(result.disks.empty());
  EXPECT_FALSE(result.AllGood());

  // Without the list file the state becomes Absent instead.
  ASSERT_TRUE(QFile::remove(space.Native(list)));
  result = VerifyPieces(placeholder);
  EXPECT_EQ(result.list, State::Absent);
  EXPECT_FALSE(result.AllGood());
}

class Watcher : public JobObserver {
 public:
  void Progress(const JobProgress& progress) override { seen.push_back(progress); }
  // With cancelAfter 2 the request begins after the third report, which is why the cancel test
  // expects exactly three reports.
  bool CancelRequested() const override { return cancelAfter >= 0 && static_cast<int>(seen.size()) > cancelAfter; }

  std::vector<JobProgress> seen;
  // Negative means never cancel.
  int cancelAfter = -1;
};

// Pieces larger than the read buffer are read in bounded slices, and the
// progress adds up to the pieces' bytes.
TEST(VerifyPieces, ReportsProgressInBoundedSlices) {
  Workspace space(MemoryBackedFolder());
  // Pieces of 5 MiB + 3 bytes over a source of twice that plus 10 give three disks, the last of 10
  // bytes. Each report may then move on by at most 4 MiB, so a piece takes at least two reports.
  const std::int64_t pieceSize = 5 * 1024 * 1024 + 3;
  const QByteArray source = Pattern(2 * pieceSize + 10, 4);
  MakeListedSplit(space, QStringLiteral("big.iso"), source, pieceSize);
  Watcher watcher;
  const VerifyResult result = VerifyPieces(space.Windows(QStringLiteral("big Splitted Files/big.iso")), &watcher);
  ASSERT_TRUE(result.AllGood());

  ASSERT_FALSE(watcher.seen.empty());
  std::int64_t done = 0;
  int disk = 1;
  for (const JobProgress& progress : watcher.seen) {
    EXPECT_EQ(progress.fileName, QStringLiteral("big.iso"));
    EXPECT_EQ(progress.diskCount, 3);
    EXPECT_EQ(progress.bytesTotal, source.size());
    // bytesDone must grow with every report, and the disk number must never go back.
    EXPECT_GT(progress.bytesDone, done);
    EXPECT_LE(progress.bytesDone - done, 4 * 1024 * 1024);
    EXPECT_GE(progress.disk, disk);
    done = progress.bytesDone;
    disk = progress.disk;
  }
  EXPECT_EQ(done, source.size());
  EXPECT_EQ(disk, 3);
}

TEST(VerifyPieces, StopsWhenCancelled) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  Watcher watcher;
  watcher.cancelAfter = 2;
  const VerifyResult result = VerifyPieces(space.Windows(DamagedSplit::Placeholder()), &watcher);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(watcher.seen.size(), 3u);
  EXPECT_EQ(Names(result.disks), "OK, OK, UNCHECKED, UNCHECKED, UNCHECKED, UNCHECKED, ");
  EXPECT_EQ(result.whole, Whole::Unchecked);
  EXPECT_FALSE(result.AllGood());
}

}  // namespace
