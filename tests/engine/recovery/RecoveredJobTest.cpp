// The real split with recovery data and the real join that rebuilds lost or
// damaged disks from it: the boxes, the joined bytes, the pieces untouched.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "engine/base/PathRoutines.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/checksums/JoinChecks.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

constexpr std::int32_t kPieceSize = 30000;  // 4 disks, the last of 10000 bytes
const QByteArray kSource = Pattern(100000, 7);
const QString kIndex = kPlaceholder + QStringLiteral(".par2");
const QString kVolume1 = kPlaceholder + QStringLiteral(".vol0+1.par2");
const QString kVolume2 = kPlaceholder + QStringLiteral(".vol1+1.par2");

QString Rebuilt(int disk, const char* was) {
  return QStringLiteral("Disk %1 of 4 was %2 and has been rebuilt from the recovery data.").arg(disk).arg(was);
}

void Split(const Workspace& space, int recovery) {
  space.Write(QStringLiteral("data.bin"), kSource);
  MessageRecorder quiet;
  JobObserver nobody;
  ASSERT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("data.bin")), kPieceSize, nobody, recovery)), "True");
}

void Remove(const Workspace& space, const QString& name) { ASSERT_TRUE(QFile::remove(space.Native(name))); }

void FlipByte(const Workspace& space, const QString& name, qsizetype at) {
  QByteArray bytes = *space.Read(name);
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  space.Write(name, bytes);
}

struct Loss {
  const char* name;
  std::function<void(const Workspace&)> damage;
  QString box;  // after the success box, or the refusal
  bool joins;
};

void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }

class RecoveredJoin : public ::testing::TestWithParam<Loss> {};

TEST_P(RecoveredJoin, RebuildsWhatTheRecoveryDataCoversAndRefusesTheRest) {
  Workspace space;
  Split(space, 2);
  GetParam().damage(space);
  const auto before = space.Snapshot();
  MessageRecorder messages;
  const bool joined = Shown(JoinFile(space.Windows(kPlaceholder)));
  EXPECT_EQ(joined, GetParam().joins);
  if (GetParam().joins) {
    std::vector<Box> boxes = Boxes(kJoinDone, vbInformation);
    boxes.push_back(Boxes(GetParam().box, vbInformation).front());
    EXPECT_EQ(messages.boxes, boxes);
    EXPECT_EQ(space.Read(kPlaceholder), kSource);
  } else {
    EXPECT_EQ(messages.boxes, Boxes(GetParam().box, vbExclamation));
    EXPECT_EQ(space.Read(kPlaceholder), QByteArray());
  }
  // The pieces and the recovery data stay as they were; no work file is left.
  auto after = space.Snapshot();
  std::erase_if(after, [](const auto& file) { return file.first == kPlaceholder; });
  auto expected = before;
  std::erase_if(expected, [](const auto& file) { return file.first == kPlaceholder; });
  EXPECT_EQ(after, expected);
}

const Loss kLosses[] = {
    {"FirstDiskMissing", [](const Workspace& s) { Remove(s, Piece(1)); }, Rebuilt(1, "missing"), true},
    {"ShortLastDiskDamaged", [](const Workspace& s) { FlipByte(s, Piece(4), 9999); }, Rebuilt(4, "damaged"), true},
    {"MiddleDiskTooLong", [](const Workspace& s) { s.Write(Piece(2), *s.Read(Piece(2)) + "x"); },
     Rebuilt(2, "damaged"), true},
    {"TwoDisksMissing",
     [](const Workspace& s) {
       Remove(s, Piece(2));
       Remove(s, Piece(3));
     },
     Rebuilt(2, "missing") + "\r\n" + Rebuilt(3, "missing"), true},
    // Both in one reading; the short last one is kept until its turn.
    {"FirstAndShortLastMissing",
     [](const Workspace& s) {
       Remove(s, Piece(1));
       Remove(s, Piece(4));
     },
     Rebuilt(1, "missing") + "\r\n" + Rebuilt(4, "missing"), true},
    // The missing disk cannot be rebuilt from a damaged one taken as sound:
    // the rebuilt disk fails its check, and the pieces are checked against
    // the recovery data to find the damaged one.
    {"MissingAndUnnoticedDamage",
     [](const Workspace& s) {
       Remove(s, Piece(1));
       FlipByte(s, Piece(3), 100);
     },
     Rebuilt(1, "missing") + "\r\n" + Rebuilt(3, "damaged"), true},
    {"ThreeLostForTwoVolumes",
     [](const Workspace& s) {
       for (int k : {1, 2, 4}) Remove(s, Piece(k));
     },
     "Disk 1, Disk 2 and Disk 4 of 4 are missing; the recovery data can rebuild 2 disks. Nothing was joined.", false},
    {"DamagedVolumeIsPassedOver",
     [](const Workspace& s) {
       FlipByte(s, kVolume1, 200);
       Remove(s, Piece(2));
     },
     Rebuilt(2, "missing"), true},
    {"DamagedVolumeLeavesTooFew",
     [](const Workspace& s) {
       FlipByte(s, kVolume2, 30000);
       Remove(s, Piece(1));
       Remove(s, Piece(3));
     },
     "Disk 1 and Disk 3 of 4 are missing; the recovery data can rebuild 1 disk. Nothing was joined.", false},
    {"IndexWithoutVolumes",
     [](const Workspace& s) {
       Remove(s, kVolume1);
       Remove(s, kVolume2);
       Remove(s, Piece(3));
     },
     "Disk 3 of 4 is missing; the recovery data can rebuild 0 disks. Nothing was joined.", false},
    {"ThreeDamagedFoundOneByOne",
     [](const Workspace& s) {
       for (int k : {1, 2, 3}) FlipByte(s, Piece(k), 5);
     },
     "Disk 1, Disk 2 and Disk 3 of 4 are damaged; the recovery data can rebuild 2 disks. Nothing was joined.", false},
};

INSTANTIATE_TEST_SUITE_P(Losses, RecoveredJoin, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveredJob, WithoutRecoveryDataTheOldRefusalsStand) {
  Workspace space;
  Split(space, 0);
  EXPECT_FALSE(space.Exists(kIndex));
  Remove(space, Piece(3));
  MessageRecorder messages;
  EXPECT_FALSE(Shown(JoinFile(space.Windows(kPlaceholder))));
  EXPECT_EQ(messages.boxes, Boxes(MissingDiskText(3, 4), vbExclamation));
}

TEST(RecoveredJob, ASplitListsItsRecoveryFilesAndANewSplitRemovesThem) {
  Workspace space;
  Split(space, 2);
  const QByteArray list = *space.Read(kPlaceholder + QStringLiteral(".sha256"));
  for (const char* name : {"  data.bin.par2\n", "  data.bin.vol0+1.par2\n", "  data.bin.vol1+1.par2\n"}) {
    EXPECT_TRUE(list.contains(name)) << name;
  }
  // Listed between the pieces and the whole.
  EXPECT_LT(list.indexOf("data.bin Disk 4\n"), list.indexOf("data.bin.par2\n"));
  EXPECT_TRUE(list.endsWith("  data.bin\n"));
  // Recovery data of other pieces would mislead a later join.
  Split(space, 0);
  for (const QString& name : {kIndex, kVolume1, kVolume2}) EXPECT_FALSE(space.Exists(name)) << name.toStdString();
}

TEST(RecoveredJob, ASplitThatCannotWriteAVolumeKeepsNothing) {
  Workspace space;
  space.MakeFolder(kFolder);
  space.MakeFolder(kVolume2);  // a folder where a volume goes
  space.Write(QStringLiteral("data.bin"), kSource);
  MessageRecorder messages;
  JobObserver nobody;
  // Met when the new set would take its place: the folder is named, and
  // nothing is written over.
  EXPECT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("data.bin")), kPieceSize, nobody, 2)), "");
  EXPECT_EQ(messages.boxes, Boxes(SplitFailedWith(FileNameOf(kVolume2) + " is a folder, not a file."), vbExclamation));
  for (const QString& name : {Piece(1), kIndex, kVolume1, kPlaceholder + QStringLiteral(".sha256")}) {
    EXPECT_FALSE(space.Exists(name)) << name.toStdString();
  }
}

// Watches the reports that come once every piece's bytes were copied, and
// asks to cancel after `cancelAfter` of them.
class RecoveryPassWatcher : public JobObserver {
 public:
  RecoveryPassWatcher(std::int64_t sourceLength, int cancelAfter)
      : sourceLength_(sourceLength), cancelAfter_(cancelAfter) {}
  void Progress(const JobProgress& progress) override {
    EXPECT_LE(progress.bytesDone, progress.bytesTotal);
    if (progress.bytesDone >= sourceLength_) afterPieces.push_back(progress);
  }
  bool CancelRequested() const override {
    return cancelAfter_ >= 0 && static_cast<int>(afterPieces.size()) >= cancelAfter_;
  }
  std::vector<JobProgress> afterPieces;

 private:
  std::int64_t sourceLength_;
  int cancelAfter_;
};

struct BarCase {
  const char* name;
  std::int64_t sourceLength;
  std::int32_t pieceSize;
  // What the bar spans, in source lengths: the pieces are read for the
  // recovery data as they are written, unless two slices of their size
  // exceed the memory the slices may take; then they are read once more.
  int spans;
};

class RecoveryBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(RecoveryBar, EndsFullAndACancelOnceThePiecesAreCopiedKeepsNothing) {
  const BarCase& c = GetParam();
  const QByteArray source = Pattern(c.sourceLength, 3);
  {
    Workspace space;
    space.Write(QStringLiteral("data.bin"), source);
    MessageRecorder messages;
    RecoveryPassWatcher watcher(source.size(), -1);
    ASSERT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("data.bin")), c.pieceSize, watcher, 2)), "True");
    ASSERT_FALSE(watcher.afterPieces.empty());
    for (std::size_t i = 1; i < watcher.afterPieces.size(); ++i) {
      EXPECT_GE(watcher.afterPieces[i].bytesDone, watcher.afterPieces[i - 1].bytesDone);
    }
    if (c.spans > 1) {
      EXPECT_GE(watcher.afterPieces.size(), 3u);  // the second reading moves it on
    }
    EXPECT_EQ(watcher.afterPieces.back().bytesDone, c.spans * c.sourceLength);
    EXPECT_EQ(watcher.afterPieces.back().bytesTotal, c.spans * c.sourceLength);
  }
  // Once the last bytes are copied; and during the second reading.
  for (int cancelAfter = 1; cancelAfter <= c.spans; ++cancelAfter) {
    SCOPED_TRACE(cancelAfter);
    Workspace space;
    space.Write(QStringLiteral("data.bin"), source);
    const auto before = space.Snapshot();
    MessageRecorder messages;
    RecoveryPassWatcher watcher(source.size(), cancelAfter);
    EXPECT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("data.bin")), c.pieceSize, watcher, 2)), "False");
    EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation));
    // Neither a piece, nor a volume, nor the folder; the source as it was.
    EXPECT_EQ(space.Snapshot(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Slices, RecoveryBar,
                         ::testing::Values(BarCase{"InMemory", 1600000, 200000, 1},
                                           BarCase{"FromTheDisk", 2 * (33 << 20) + 5000, 33 << 20, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveredJob, VolumesTheStockToolMadeOverOurPiecesAreUsed) {
  Workspace space;
  Split(space, 0);
  QProcess par2;
  par2.setWorkingDirectory(space.Native(kFolder));
  par2.start(QStringLiteral("par2"), {QStringLiteral("create"), QStringLiteral("-q"), QStringLiteral("-s30000"),
                                      QStringLiteral("-c1"), QStringLiteral("-n1"), QStringLiteral("-u"),
                                      QStringLiteral("data.bin.par2"), QStringLiteral("data.bin Disk 1"),
                                      QStringLiteral("data.bin Disk 2"), QStringLiteral("data.bin Disk 3"),
                                      QStringLiteral("data.bin Disk 4")});
  ASSERT_TRUE(par2.waitForFinished(60000));
  ASSERT_EQ(par2.exitCode(), 0) << par2.readAllStandardError().toStdString();
  Remove(space, Piece(2));
  MessageRecorder messages;
  EXPECT_TRUE(Shown(JoinFile(space.Windows(kPlaceholder))));
  EXPECT_EQ(space.Read(kPlaceholder), kSource);
  ASSERT_EQ(messages.boxes.size(), 2u);
  EXPECT_EQ(messages.boxes[1].prompt, Rebuilt(2, "missing"));
}

}  // namespace
