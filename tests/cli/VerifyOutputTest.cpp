// What verify says on standard error for the usual states of a set, through
// the real program: each thing once, each count in good English.

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tests/cli/ProgramRun.h"

namespace {

using velto::test::ProgramOutcome;

const QString kPlaceholder = QStringLiteral("data Splitted Files/data.bin");
QString Piece(int k) { return kPlaceholder + QStringLiteral(" Disk ") + QString::number(k); }

struct Case {
  const char* name;
  int recoveryVolumes;
  // Disk numbers from 1 to 4, removed before verify runs.
  std::vector<int> missing;
  // Disk numbers whose byte at offset 5 gets flipped.
  std::vector<int> damaged;
  bool listRemoved;
  // The whole of standard error, compared byte for byte; standard output is not checked.
  const char* err;
};

// Each split of 10000 bytes at 3000 gives 4 disks, so the counts are out of 4. In TooManyBad, 3
// bad disks against 2 volumes gives "too few".
const Case kCases[] = {
    {"AllOkWithRecoveryData", 2, {}, {}, false, "velto-splitter: the recovery data can rebuild 2 disks\n"},
    {"OneMissing",
     2,
     {2},
     {},
     false,
     "velto-splitter: 1 of 4 disks is not OK\n"
     "velto-splitter: the recovery data can rebuild 2 disks: enough for the 1 disk not OK\n"},
    {"OneMissingOneVolume",
     1,
     {2},
     {},
     false,
     "velto-splitter: 1 of 4 disks is not OK\n"
     "velto-splitter: the recovery data can rebuild 1 disk: enough for the 1 disk not OK\n"},
    {"MissingAndDamaged",
     2,
     {2},
     {3},
     false,
     "velto-splitter: 2 of 4 disks are not OK\n"
     "velto-splitter: the recovery data can rebuild 2 disks: enough for the 2 disks not OK\n"},
    {"TooManyBad",
     2,
     {1, 2},
     {3},
     false,
     "velto-splitter: 3 of 4 disks are not OK\n"
     "velto-splitter: the recovery data can rebuild 2 disks: too few for the 3 disks not OK\n"},
    {"DamagedWithoutRecoveryData", 0, {}, {3}, false, "velto-splitter: 1 of 4 disks is not OK\n"},
    {"NoListWithRecoveryData",
     2,
     {2},
     {},
     true,
     "velto-splitter: cannot check: there is no checksum list data.bin.sha256\n"},
};

class VerifyOutput : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Runs in the temporary folder, so the relative names in the arguments resolve there.
  ProgramOutcome Run(const QStringList& arguments) const {
    return velto::test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, dir_.path());
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

TEST_P(VerifyOutput, SaysEachThingOnceInGoodEnglish) {
  const Case& c = GetParam();
  QByteArray source(10000, Qt::Uninitialized);
  for (char& byte : source) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
  QFile file(Path(QStringLiteral("data.bin")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(source);
  file.close();
  QStringList split = {QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s3000")};
  // For example, 2 volumes adds "-r2"; zero leaves the option out.
  if (c.recoveryVolumes > 0) split << QStringLiteral("-r%1").arg(c.recoveryVolumes);
  ASSERT_EQ(Run(split).status, 0);

  for (const int k : c.missing) {
    ASSERT_TRUE(QFile::remove(Path(Piece(k))));
  }
  for (const int k : c.damaged) {
    QFile piece(Path(Piece(k)));
    // ReadWrite opens without truncating, so the size stays as split and only one byte changes.
    ASSERT_TRUE(piece.open(QIODevice::ReadWrite));
    piece.seek(5);
    // The byte at offset 5 of disk k came from source offset (k-1)*3000+5, for example 6005 for
    // disk 3. XOR 1 makes sure the new byte differs.
    const char flipped = static_cast<char>(source[(k - 1) * 3000 + 5] ^ 1);
    piece.write(&flipped, 1);
  }
  if (c.listRemoved) {
    // With the list gone, the expected output has only the cannot-check line, and the missing disk
    // is not reported.
    ASSERT_TRUE(QFile::remove(Path(kPlaceholder + QStringLiteral(".sha256"))));
  }

  const ProgramOutcome verified = Run({QStringLiteral("verify"), kPlaceholder});
  EXPECT_EQ(verified.err, QByteArray(c.err));
}

INSTANTIATE_TEST_SUITE_P(States, VerifyOutput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
