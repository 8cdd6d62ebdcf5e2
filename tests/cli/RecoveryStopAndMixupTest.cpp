// Recovery data of another split of the same name beside the pieces, and a
// long repair stopped with Ctrl+C, through the real program.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "tests/cli/ProgramRun.h"

namespace {

using velto::test::ProgramOutcome;

class RecoveryElsewhereTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  ProgramOutcome Run(const QString& folder, const QStringList& arguments) const {
    return velto::test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, Path(folder));
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  static QByteArray Random(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
  }
  QStringList Listing(const QString& folder) const {
    return QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir dir_;
};

// Two versions of a file that differ only inside Disk 3, past its first
// 16 KiB (so the file ids and the set id are the same), each split with
// recovery data; the second's recovery files are copied beside the first's
// pieces, whole or the volumes alone, and Disk 3 is lost.
TEST_F(RecoveryElsewhereTest, RecoveryDataOfAnotherVersionRebuildsNothing) {
  for (const bool indexToo : {true, false}) {
    SCOPED_TRACE(indexToo ? "index and volumes" : "volumes only");
    const QString mine = indexToo ? QStringLiteral("a") : QStringLiteral("b");
    const QString other = mine + QStringLiteral("-other");
    ASSERT_TRUE(QDir(Path({})).mkpath(mine) && QDir(Path({})).mkpath(other));
    const QByteArray first = Random(150000);
    QByteArray second = first;
    second[85536] = static_cast<char>(second[85536] ^ 0x55);  // Disk 3 holds 65536 to 98303
    Write(mine + QStringLiteral("/data.bin"), first);
    Write(other + QStringLiteral("/data.bin"), second);
    for (const QString& folder : {mine, other}) {
      const QStringList split = {QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s32768"),
                                 QStringLiteral("-r2")};
      ASSERT_EQ(Run(folder, split).status, 0);
    }
    const QString set = QStringLiteral("/data Splitted Files/");
    for (const QString& name : Listing(other + set)) {
      if (!name.endsWith(QStringLiteral(".par2")) || (!indexToo && !name.contains(QStringLiteral(".vol")))) continue;
      QFile::remove(Path(mine + set + name));
      ASSERT_TRUE(QFile::copy(Path(other + set + name), Path(mine + set + name)));
    }
    ASSERT_TRUE(QFile::remove(Path(mine + set + QStringLiteral("data.bin Disk 3"))));
    const QStringList before = Listing(mine + set);

    const ProgramOutcome repaired = Run(mine, {QStringLiteral("repair"), QStringLiteral("data Splitted Files/data.bin")});
    EXPECT_EQ(repaired.status, 1) << repaired.err.toStdString();
    EXPECT_TRUE(repaired.err.contains("data.bin Disk 3: The rebuilt")) << repaired.err.toStdString();
    EXPECT_EQ(Listing(mine + set), before);

    const ProgramOutcome joined = Run(mine, {QStringLiteral("join"), QStringLiteral("data Splitted Files/data.bin")});
    EXPECT_EQ(joined.status, 1) << joined.err.toStdString();
    EXPECT_TRUE(joined.err.contains("Disk 3 of 5 was missing; what the recovery data rebuilt of it differs"))
        << joined.err.toStdString();
    EXPECT_EQ(Listing(mine + set), before);
  }
}

// A repair long enough to be caught while it rebuilds: Ctrl+C stops it
// within a second, leaves nothing new, and the program ends by the signal.
TEST_F(RecoveryElsewhereTest, CtrlCStopsALongRepairAtOnce) {
  ASSERT_TRUE(QDir(Path({})).mkpath(QStringLiteral("big")));
  Write(QStringLiteral("big/data.bin"), Random(24 << 20).repeated(16));  // 384 MiB
  ASSERT_EQ(Run(QStringLiteral("big"), {QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s134217728"),
                                         QStringLiteral("-r1")})
                .status,
            0);
  ASSERT_TRUE(QFile::remove(Path(QStringLiteral("big/data.bin"))));
  const QString set = QStringLiteral("big/data Splitted Files/");
  ASSERT_TRUE(QFile::remove(Path(set + QStringLiteral("data.bin Disk 2"))));
  const QStringList before = Listing(set);

  QProcess repair;
  repair.setProcessEnvironment(velto::test::WithoutDisplay());
  repair.setWorkingDirectory(Path(QStringLiteral("big")));
  repair.start(QStringLiteral(VELTO_PROGRAM), {QStringLiteral("repair"), QStringLiteral("data Splitted Files/data.bin")});
  ASSERT_TRUE(repair.waitForStarted());
  // The rebuilt disk is written under a temporary name from the start of the rebuilding.
  const QString rebuilding = Path(set + QStringLiteral("data.bin Disk 2.rebuilding"));
  QElapsedTimer clock;
  clock.start();
  while (repair.state() != QProcess::NotRunning && !QFile::exists(rebuilding) && clock.elapsed() < 60000) {
    QThread::usleep(200);
  }
  ASSERT_EQ(repair.state(), QProcess::Running) << "the repair ended before it could be stopped";
  QThread::msleep(50);
  ::kill(static_cast<pid_t>(repair.processId()), SIGINT);
  clock.restart();
  ASSERT_TRUE(repair.waitForFinished(10000));
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(repair.exitStatus(), QProcess::CrashExit);  // ended by SIGINT, as a shell sees it
  EXPECT_EQ(Listing(set), before);
}

}  // namespace
