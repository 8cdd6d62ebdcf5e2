// The real program's recovery data: split -r, then the stock par2 and
// sha256sum on it; verify's count; repair making lost pieces again.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tests/cli/ProgramRun.h"

namespace {

using velto::test::ProgramOutcome;

// Paths are relative to the temporary folder. split writes the set into kFolder, and kPlaceholder
// is the name handed to verify and repair.
const QString kFolder = QStringLiteral("data Splitted Files");
const QString kPlaceholder = QStringLiteral("data Splitted Files/data.bin");
// Piece(2) gives "data Splitted Files/data.bin Disk 2", the name split gives the second disk.
QString Piece(int k) { return kPlaceholder + QStringLiteral(" Disk ") + QString::number(k); }

class RecoveryProgramTest : public ::testing::Test {
 protected:
  // Each run uses 10000 fresh random bytes, so tests compare against source_ rather than fixed
  // contents.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    source_.resize(10000);
    for (char& byte : source_) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    Write(QStringLiteral("data.bin"), source_);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Run starts the program in the temporary folder, so kPlaceholder and "data.bin" resolve there.
  // Tool starts par2 or sha256sum inside the set folder, so they find the set's files by bare
  // name.
  ProgramOutcome Run(const QStringList& arguments) const {
    return velto::test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, dir_.path());
  }
  ProgramOutcome Tool(const QString& tool, const QStringList& arguments) const {
    return velto::test::RunProgram(tool, arguments, Path(kFolder));
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    // An absent file reads as "<missing>", so a failed comparison prints a visible value instead
    // of empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // 4 disks: 3000, 3000, 3000, 1000 bytes; 2 recovery volumes.
  void SplitWithRecovery() const {
    // With 10000 bytes and -s3000 there are ceil(10000 / 3000) = 4 disks. -r2 asks for two
    // recovery volumes.
    const ProgramOutcome split = Run({QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s3000"),
                                      QStringLiteral("-r2")});
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
  }

  QByteArray source_;

 private:
  QTemporaryDir dir_;
};

TEST_F(RecoveryProgramTest, EveryFormOfTheOptionWritesASetThatPar2AndSha256sumAccept) {
  // Each spelling splits again into the same folder. Each must leave exactly the index and two
  // one-block volumes.
  for (const QStringList& option :
       {QStringList{QStringLiteral("-r"), QStringLiteral("2")}, QStringList{QStringLiteral("-r2")},
        QStringList{QStringLiteral("--recovery=2")}, QStringList{QStringLiteral("--recovery"), QStringLiteral("2")}}) {
    SCOPED_TRACE(option.join(u' ').toStdString());
    const ProgramOutcome split =
        Run(QStringList{QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s3000")} + option);
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
    EXPECT_EQ(QDir(Path(kFolder)).entryList({QStringLiteral("*.par2")}, QDir::Files),
              (QStringList{QStringLiteral("data.bin.par2"), QStringLiteral("data.bin.vol0+1.par2"),
                           QStringLiteral("data.bin.vol1+1.par2")}));
  }
  // par2 verifies the set left by the last spelling in the loop.
  const ProgramOutcome verified = Tool(QStringLiteral("par2"), {QStringLiteral("verify"), QStringLiteral("data.bin.par2")});
  EXPECT_EQ(verified.status, 0) << verified.out.toStdString();
  // With the file in the placeholder's place, every line of the list holds.
  Write(kPlaceholder, source_);
  // sha256sum -c exits 0 only if every line of the list names a present file whose hash matches.
  const ProgramOutcome checked = Tool(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("data.bin.sha256")});
  EXPECT_EQ(checked.status, 0) << checked.out.toStdString() << checked.err.toStdString();
  // Eight lines must end in ": OK", one for each file the list names.
  EXPECT_EQ(checked.out.count(": OK\n"), 8) << checked.out.toStdString();
}

TEST_F(RecoveryProgramTest, RepairMakesALostDiskAgainAndVerifyThenFindsAllOk) {
  SplitWithRecovery();
  // The disk's bytes are kept so the rebuilt disk can be compared byte for byte.
  const QByteArray disk2 = Read(Piece(2));
  ASSERT_TRUE(QFile::remove(Path(Piece(2))));
  // What a killed repair left behind does not stop the next one.
  {
    // The leftover is written in its own block so QFile closes it before the program runs.
    QFile leftover(Path(Piece(2) + QStringLiteral(".rebuilding")));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half");
  }

  // verify fails because one disk is missing, yet it states that the two recovery volumes are
  // enough to rebuild it.
  const ProgramOutcome before = Run({QStringLiteral("verify"), kPlaceholder});
  EXPECT_EQ(before.status, 1);
  EXPECT_TRUE(before.err.endsWith("velto-splitter: the recovery data can rebuild 2 disks: enough for the 1 disk not OK\n"))
      << before.err.toStdString();

  const ProgramOutcome repaired = Run({QStringLiteral("repair"), kPlaceholder});
  EXPECT_EQ(repaired.status, 0);
  EXPECT_EQ(repaired.err, "velto-splitter: Disk 2 of 4 was missing and has been rebuilt from the recovery data.\n");
  // The rebuilt disk must match the lost one exactly, and the stale ".rebuilding" file must be
  // gone.
  EXPECT_EQ(Read(Piece(2)), disk2);
  EXPECT_FALSE(QFile::exists(Path(Piece(2) + QStringLiteral(".rebuilding"))));

  const ProgramOutcome after = Run({QStringLiteral("verify"), kPlaceholder});
  EXPECT_EQ(after.status, 0) << after.err.toStdString();
  // After the repair, each of the 4 disks reports OK.
  EXPECT_EQ(after.out.count(": OK\n"), 4);
  // verify still reports what the recovery data can rebuild, on standard error, while succeeding.
  EXPECT_EQ(after.err, "velto-splitter: the recovery data can rebuild 2 disks\n");

  // Nothing left to do: said so, and success.
  const ProgramOutcome again = Run({QStringLiteral("repair"), kPlaceholder});
  // A repair with nothing to rebuild succeeds and says so.
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "velto-splitter: Every disk is sound; nothing was rebuilt.\n");
}

TEST_F(RecoveryProgramTest, RepairWritesOverNoFileAndThroughNoLink) {
  SplitWithRecovery();
  const QByteArray disk3 = Read(Piece(3));
  // A damaged disk is someone's file: kept aside under a free name, never
  // destroyed, and rebuilt in its place; a second one takes the next name.
  QByteArray damaged = disk3;
  // Flipping the lowest bit of byte 10 keeps the disk's size, so the disk is damaged rather than
  // of the wrong size.
  damaged[10] = static_cast<char>(damaged[10] ^ 1);
  // The first pass sets the damaged disk aside as ".damaged". In the second pass that name is
  // taken, so ".damaged 2" is expected.
  for (const QString& aside : {QStringLiteral(".damaged"), QStringLiteral(".damaged 2")}) {
    SCOPED_TRACE(aside.toStdString());
    Write(Piece(3), damaged);
    const ProgramOutcome repaired = Run({QStringLiteral("repair"), kPlaceholder});
    EXPECT_EQ(repaired.status, 0);
    EXPECT_EQ(repaired.err,
              "velto-splitter: Disk 3 of 4 was damaged and has been rebuilt from the recovery data. "
              "The damaged Disk 3 was kept as data.bin Disk 3" + aside.toUtf8() + ".\n");
    EXPECT_EQ(Read(Piece(3)), disk3);
    EXPECT_EQ(Read(Piece(3) + aside), damaged);
  }

  // A dangling link in a lost disk's place: nothing is written through it,
  // and the damaged disk set aside for the repair is put back.
  Write(Piece(3), damaged);
  // Disk 1 becomes a symbolic link to "elsewhere", a path that does not exist.
  ASSERT_TRUE(QFile::remove(Path(Piece(1))));
  const QString elsewhere = Path(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QFile::link(elsewhere, Path(Piece(1))));
  const ProgramOutcome linked = Run({QStringLiteral("repair"), kPlaceholder});
  // The repair fails as a whole. Disk 3, rebuildable on its own, is left damaged, with no
  // ".damaged 3" copy and no ".rebuilding" file. QDir::Hidden is included so leftovers starting
  // with a dot would be caught too.
  EXPECT_EQ(linked.status, 1);
  EXPECT_TRUE(linked.err.contains("Nothing was rebuilt.")) << linked.err.toStdString();
  EXPECT_FALSE(QFile::exists(elsewhere));
  // The link itself must be untouched and still point at "elsewhere".
  EXPECT_EQ(QFileInfo(Path(Piece(1))).symLinkTarget(), elsewhere);
  EXPECT_EQ(Read(Piece(3)), damaged);
  EXPECT_FALSE(QFile::exists(Path(Piece(3) + QStringLiteral(".damaged 3"))));
  EXPECT_EQ(QDir(Path(kFolder)).entryList({QStringLiteral("*.rebuilding")}, QDir::Files | QDir::Hidden),
            QStringList());
}

// A folder in a disk's place is there, but cannot be read: named with the
// system's reason like a damaged disk, not taken for a lost one.
TEST_F(RecoveryProgramTest, ADiskThatCannotBeReadIsNamedWithItsReason) {
  SplitWithRecovery();
  ASSERT_TRUE(QFile::remove(Path(Piece(2))));
  // A folder now takes Disk 2's name, and Disk 4 is removed. The two recovery volumes could
  // rebuild both.
  ASSERT_TRUE(QDir(Path(kFolder)).mkdir(QStringLiteral("data.bin Disk 2")));
  ASSERT_TRUE(QFile::remove(Path(Piece(4))));
  const ProgramOutcome repaired = Run({QStringLiteral("repair"), kPlaceholder});
  // Disk 4 is rebuilt, 1000 bytes like the last disk of the split, but the status is 1 because
  // Disk 2 was left as it is.
  EXPECT_EQ(repaired.status, 1);
  EXPECT_EQ(repaired.err,
            "velto-splitter: Disk 4 of 4 was missing and has been rebuilt from the recovery data. "
            "Disk 2 of 4 cannot be read (Is a directory); remove it and repair again to have it rebuilt.\n");
  EXPECT_TRUE(QFileInfo(Path(Piece(2))).isDir());
  EXPECT_EQ(Read(Piece(4)).size(), 1000);
}

TEST_F(RecoveryProgramTest, WithoutRecoveryDataRepairFailsAndVerifySaysNothingOfIt) {
  // Split without -r, so no .par2 files are written.
  const ProgramOutcome split = Run({QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s3000")});
  ASSERT_EQ(split.status, 0);
  const ProgramOutcome repaired = Run({QStringLiteral("repair"), kPlaceholder});
  EXPECT_EQ(repaired.status, 1);
  EXPECT_EQ(repaired.err,
            "velto-splitter: There is no recovery data data.bin.par2 beside the pieces, or it cannot be read. "
            "Nothing was rebuilt.\n");
  const ProgramOutcome verified = Run({QStringLiteral("verify"), kPlaceholder});
  // Without recovery data, verify succeeds and prints nothing on standard error.
  EXPECT_EQ(verified.status, 0);
  EXPECT_EQ(verified.err, "");

  // An index that is there but unusable is named with what is wrong with it.
  Write(kPlaceholder + QStringLiteral(".par2"), "not a recovery set");
  const ProgramOutcome damaged = Run({QStringLiteral("repair"), kPlaceholder});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err,
            "velto-splitter: data.bin.par2: No sound description of the recovery set was found. Nothing was rebuilt.\n");
}

}  // namespace
