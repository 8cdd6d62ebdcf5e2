// A re-split on a disk too small for both sets, through the real program on
// a real tmpfs: refused with the room needed and free and nothing written;
// with --replace the earlier set goes first, and the output says so.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "tests/cli/ProgramRun.h"

namespace velto {

namespace {

// The same seed always gives the same bytes, and seeds 1 and 2 give different files of equal size.
// Each byte keeps the low 8 bits of an mt19937 draw.
QByteArray Bytes(qsizetype size, unsigned seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  std::mt19937 random(seed);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class SplitRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without root the test is skipped, not failed.
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(dir_.isValid());
    disk_ = dir_.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk_));
    QProcess mount;
    // The 10 MiB tmpfs holds a 4 MiB source and its 4 MiB set, leaving under 2 MiB free. That is
    // too little for a second 4 MiB set beside the first.
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=10m", "tmpfs", disk_});
    ASSERT_TRUE(mount.waitForFinished() && mount.exitCode() == 0) << mount.readAllStandardError().toStdString();
    mounted_ = true;
  }
  void TearDown() override {
    if (!mounted_) return;
    QProcess unmount;
    // A lazy unmount detaches the tmpfs even while something still holds it open, so the temporary
    // folder can then be removed.
    unmount.start(QStringLiteral("umount"), {QStringLiteral("-l"), disk_});
    unmount.waitForFinished();
  }

  void WriteSource(const QByteArray& bytes) const {
    QFile file(disk_ + QStringLiteral("/movie.mkv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  test::ProgramOutcome Run(const QStringList& arguments) const {
    return test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, disk_);
  }
  // Every file in the set's folder with its bytes.
  QMap<QString, QByteArray> SetFolder() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(disk_ + QStringLiteral("/movie Splitted Files"), QDir::Files | QDir::Dirs | QDir::Hidden |
                                                                         QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      // Entries are keyed by bare file name, not by relative path. Folders read as "<folder>", so
      // any change to the set's tree shows up in a comparison.
      files[it.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>");
    }
    return files;
  }

  QTemporaryDir dir_;
  QString disk_;
  bool mounted_ = false;
};

TEST_F(SplitRoomTest, WithoutRoomForBothTheResplitIsRefusedAndWritesNothing) {
  WriteSource(Bytes(4 * 1024 * 1024, 1));
  ASSERT_EQ(Run({"split", "movie.mkv", "--size", "1M"}).status, 0);
  const QByteArray newer = Bytes(4 * 1024 * 1024, 2);
  WriteSource(newer);
  // This snapshot proves the refused split neither adds, removes nor alters anything.
  const auto before = SetFolder();

  const test::ProgramOutcome refused = Run({"split", "movie.mkv", "--size", "1M"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains("There is not enough room for the new pieces of movie.mkv beside the earlier "
                                   "ones, which stay until the new ones are whole: 4.0 MiB is needed and "))
      << refused.err.toStdString();
  EXPECT_TRUE(refused.err.contains("is free. Nothing was written. Free some space, or split again with --replace "
                                   "to delete the earlier pieces first."))
      << refused.err.toStdString();
  EXPECT_EQ(SetFolder(), before);
  EXPECT_EQ(Run({"verify", "movie Splitted Files/movie.mkv"}).status, 0);

  // --replace deletes the earlier set first, so the new 4 MiB set fits in the room it frees.
  const test::ProgramOutcome replaced = Run({"split", "movie.mkv", "--size", "1M", "--replace"});
  EXPECT_EQ(replaced.status, 0) << replaced.err.toStdString();
  EXPECT_TRUE(replaced.err.contains("The earlier pieces of movie.mkv were deleted to make room.")) << replaced.err.toStdString();
  // No room to join here; the pieces are the new file's, and its list fits them.
  EXPECT_EQ(Run({"verify", "movie Splitted Files/movie.mkv"}).status, 0);
  QFile first(disk_ + QStringLiteral("/movie Splitted Files/movie.mkv Disk 1"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  // The first disk must hold the first MiB of the newer source, which shows the pieces come from
  // the new split.
  EXPECT_TRUE(first.readAll() == newer.left(1024 * 1024));
}

TEST_F(SplitRoomTest, WithRoomForBothReplaceDeletesNothingEarly) {
  // A 1 MiB source split into 256K disks leaves room for the old and new sets side by side, so
  // --replace deletes nothing and never says "deleted".
  WriteSource(Bytes(1024 * 1024, 1));
  ASSERT_EQ(Run({"split", "movie.mkv", "--size", "256K"}).status, 0);
  WriteSource(Bytes(1024 * 1024, 2));
  const test::ProgramOutcome split = Run({"split", "movie.mkv", "--size", "256K", "--replace"});
  EXPECT_EQ(split.status, 0);
  EXPECT_FALSE(split.err.contains("deleted")) << split.err.toStdString();
}

TEST(SplitRoomOptionTest, ReplaceIsOnlyForSplit) {
  QTemporaryDir dir;
  const test::ProgramOutcome join = test::RunProgram(QStringLiteral(VELTO_PROGRAM), {"join", "x", "--replace"},
                                                     dir.path());
  // Status 2 marks a misused option, apart from status 1 for a failed run.
  EXPECT_EQ(join.status, 2);
  EXPECT_TRUE(join.err.contains("join: --replace is only for split")) << join.err.toStdString();
}

}  // namespace

}  // namespace velto
