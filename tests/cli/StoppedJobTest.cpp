// The real program stopped from outside (SIGKILL, SIGTERM) at seeded moments
// of a split, a re-split over an earlier set, a join, and with a join started
// during a split. Whatever is left, a later verify, sha256sum -c and join
// never pass a wrong file as right, and the next split cleans up. A re-split
// never costs the set that was there: after any stop, verify, sha256sum -c,
// par2 verify and a join all pass, with the earlier file or the new one.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>

namespace {

constexpr qsizetype kSourceBytes = 64 * 1024 * 1024;
constexpr int kPieceBytes = 256 * 1024;
constexpr int kPieces = kSourceBytes / kPieceBytes;

// RecoverySplit: a re-split that also writes recovery volumes, over an
// earlier set that had them.
enum class Stopped { Split, Resplit, Join, JoinDuringSplit, RecoverySplit };

struct StopCase {
  Stopped job;
  int signal;
  unsigned seed;  // picks the moment; a failure replays with the same seed
};

std::ostream& operator<<(std::ostream& out, const StopCase& c) {
  const char* job = c.job == Stopped::Split ? "split" : c.job == Stopped::Resplit ? "resplit"
                    : c.job == Stopped::Join ? "join" : c.job == Stopped::RecoverySplit ? "recovery-split"
                                                      : "join-during-split";
  return out << job << " signal " << c.signal << " seed " << c.seed;
}

QByteArray Bytes(qsizetype size, unsigned seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  std::mt19937_64 random(seed);
  for (qsizetype i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + i, &word, 8);
  }
  return bytes;
}

// Memory, where there is room: the moments come from the order of the
// steps, not from waiting on a disk.
QString RoomyFolder() {
  const QStorageInfo shm(QStringLiteral("/dev/shm"));
  return shm.isValid() && shm.bytesAvailable() > 2LL * 1024 * 1024 * 1024 ? QStringLiteral("/dev/shm")
                                                                          : QDir::tempPath();
}

class StoppedJobTest : public ::testing::TestWithParam<StopCase> {
 protected:
  StoppedJobTest() : dir_(RoomyFolder() + QStringLiteral("/stopped-job-XXXXXX")) {}
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Folder() const { return Path(QStringLiteral("report Splitted Files")); }
  QString Placeholder() const { return Folder() + QStringLiteral("/report.doc"); }
  QString Piece(int k) const { return Placeholder() + QStringLiteral(" Disk ") + QString::number(k); }
  // Where a split writes the new set until it is whole, and the record of
  // its swap into place; a first split writes the whole folder under a
  // hidden name beside it, and renames it into place.
  QString Staged(const QString& name) const { return Folder() + QStringLiteral("/.report.doc.staged/") + name; }
  QString SwapJournal() const { return Folder() + QStringLiteral("/.report.doc.swap"); }
  QString NewFolderStaged(const QString& name) const {
    return Path(QStringLiteral(".report Splitted Files.staged/")) + name;
  }

  void WriteSource(const QByteArray& bytes) const {
    QFile file(Path(QStringLiteral("report.doc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QProcessEnvironment Environment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
    return environment;
  }

  void Start(QProcess& process, const QStringList& arguments) const {
    process.setProcessEnvironment(Environment());
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral(VELTO_PROGRAM), arguments);
    ASSERT_TRUE(process.waitForStarted());
  }

  int Run(const QStringList& arguments) const {
    QProcess process;
    Start(process, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(u' ').toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  static QStringList SplitArguments(int recoveryCount) {
    QStringList arguments = {QStringLiteral("split"), QStringLiteral("report.doc"), QStringLiteral("--size"),
                             QString::number(kPieceBytes)};
    if (recoveryCount > 0) arguments << QStringLiteral("--recovery") << QString::number(recoveryCount);
    return arguments;
  }

  int Split(int recoveryCount = 0) const { return Run(SplitArguments(recoveryCount)); }

  // Waits until `ready` holds or the process ends.
  static void WaitFor(QProcess& process, const std::function<bool()>& ready) {
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && !ready() && clock.elapsed() < 120000) {
      QThread::usleep(500);
    }
  }

  static void Stop(QProcess& process, int signal) {
    if (process.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(process.processId()), signal);
    process.waitForFinished(120000);
  }

  QByteArray ReadOr(const QString& path, const QByteArray& missing) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
  }

  bool SumsPass() const {
    QProcess sums;
    sums.setWorkingDirectory(Folder());
    sums.start(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("--quiet"),
                                             QStringLiteral("report.doc.sha256")});
    sums.waitForFinished(120000);
    return sums.exitStatus() == QProcess::NormalExit && sums.exitCode() == 0;
  }

  bool Par2Verifies() const {
    QProcess par2;
    par2.setWorkingDirectory(Folder());
    par2.start(QStringLiteral("par2"), {QStringLiteral("verify"), QStringLiteral("-q"), QStringLiteral("report.doc.par2")});
    par2.waitForFinished(120000);
    return par2.exitStatus() == QProcess::NormalExit && par2.exitCode() == 0;
  }

  // Nothing left passes a wrong file as right: verify and sha256sum -c pass
  // only where the join then gives the source, and a join that fails leaves
  // the placeholder as it was. Where the earlier set must be whole (a
  // stopped re-split), or the new one in its place, everything passes.
  enum class Earlier { MayBeGone, Whole };
  void ExpectNoWrongFile(const QByteArray& source, const QByteArray& earlier, Earlier kept = Earlier::MayBeGone,
                         bool recovery = false) const {
    const QByteArray missing("<missing>");
    const QByteArray before = ReadOr(Placeholder(), missing);
    const int verify = Run({QStringLiteral("verify"), QStringLiteral("report Splitted Files/report.doc")});
    const bool sumsPass = SumsPass();
    const int join = Run({QStringLiteral("join"), QStringLiteral("report Splitted Files/report.doc")});
    const QByteArray after = ReadOr(Placeholder(), missing);
    if (join == 0) {
      EXPECT_TRUE(after == source || (!earlier.isEmpty() && after == earlier)) << "a join passed with wrong bytes";
    } else {
      EXPECT_TRUE(after == before) << "a failed join changed the target";
    }
    if (verify == 0) {
      EXPECT_EQ(join, 0) << "verify passed a set the join refused";
    }
    if (sumsPass) {
      EXPECT_EQ(join, 0) << "sha256sum -c passed a set the join refused";
    }
    if (kept == Earlier::Whole) {
      EXPECT_EQ(verify, 0) << "the earlier set was lost";
      // The list also names the whole file, which is there once joined.
      EXPECT_TRUE(SumsPass()) << "the earlier set was lost";
      EXPECT_EQ(join, 0) << "the earlier set was lost";
      if (recovery) {
        EXPECT_TRUE(Par2Verifies()) << "the recovery data no longer fits the pieces";
      }
    }
  }

  // The next split cleans up: it succeeds, and its set joins to the source.
  void ExpectSplitAgainJoins(const QByteArray& source) const {
    ASSERT_EQ(Split(), 0);
    EXPECT_FALSE(QFile::exists(Placeholder() + QStringLiteral(".splitting")));
    EXPECT_FALSE(QFile::exists(Staged({})));
    EXPECT_FALSE(QFile::exists(SwapJournal()));
    EXPECT_EQ(Run({QStringLiteral("verify"), QStringLiteral("report Splitted Files/report.doc")}), 0);
    ASSERT_EQ(Run({QStringLiteral("join"), QStringLiteral("report Splitted Files/report.doc")}), 0);
    EXPECT_TRUE(ReadOr(Placeholder(), {}) == source);
  }

 private:
  QTemporaryDir dir_;
};

TEST_P(StoppedJobTest, NothingLeftPassesAWrongFile) {
  const StopCase c = GetParam();
  std::mt19937 random(c.seed);
  const QByteArray source = Bytes(kSourceBytes, c.seed);
  // The moment: this split writes a piece, the recovery data, or the list.
  const int recoveryCount = c.job == Stopped::RecoverySplit ? 2 : 0;
  // Moment 0: a new piece is written; 1: the recovery data is written (the
  // swap, without it); 2: the swap is under way. A split that ends first is
  // stopped after its swap.
  const int disk = static_cast<int>(random() % kPieces) + 1;
  const int moment = static_cast<int>(c.seed % 3);
  // A first split has no swap: its last moment is the folder in place.
  const bool first = c.job == Stopped::Split;
  const QString sign = moment == 0 && first               ? NewFolderStaged(QStringLiteral("report.doc Disk %1").arg(disk))
                       : moment == 0                      ? Staged(QStringLiteral("report.doc Disk %1").arg(disk))
                       : moment == 1 && recoveryCount > 0 ? Staged(QStringLiteral("report.doc.par2"))
                       : first                            ? Placeholder() + QStringLiteral(".sha256")
                                                          : SwapJournal();
  QDateTime started;
  const auto reached = [&] {
    const QFileInfo file(sign);
    return file.exists() && file.lastModified() >= started;
  };
  // An earlier version, a little longer, split whole, for the re-splits.
  QByteArray earlier;
  if (c.job == Stopped::Resplit || c.job == Stopped::JoinDuringSplit || c.job == Stopped::RecoverySplit) {
    earlier = Bytes(kSourceBytes + 3 * kPieceBytes / 2, c.seed + 1000);
    WriteSource(earlier);
    ASSERT_EQ(Split(recoveryCount), 0);
    QThread::msleep(20);  // the new pieces' times differ from the earlier ones'
  }

  // The split of `source`, started and followed until it reaches the row's
  // state on disk.
  const auto StartSplitUntil = [&](QProcess& split) {
    WriteSource(source);
    started = QDateTime::currentDateTime();
    Start(split, SplitArguments(recoveryCount));
    WaitFor(split, reached);
  };
  switch (c.job) {
    case Stopped::Split:
    case Stopped::Resplit:
    case Stopped::RecoverySplit: {
      QProcess split;
      StartSplitUntil(split);
      Stop(split, c.signal);
      ExpectNoWrongFile(source, earlier, earlier.isEmpty() ? Earlier::MayBeGone : Earlier::Whole,
                        recoveryCount > 0);
      break;
    }
    case Stopped::Join: {
      WriteSource(source);
      ASSERT_EQ(Split(), 0);
      QProcess join;
      Start(join, {QStringLiteral("join"), QStringLiteral("report Splitted Files/report.doc")});
      QThread::msleep(random() % 400);
      Stop(join, c.signal);
      ExpectNoWrongFile(source, {});
      break;
    }
    case Stopped::JoinDuringSplit: {
      QProcess split;
      StartSplitUntil(split);
      ExpectNoWrongFile(source, earlier);
      split.waitForFinished(120000);
      break;
    }
  }
  ExpectSplitAgainJoins(source);
}

std::vector<StopCase> Cases() {
  std::vector<StopCase> cases;
  unsigned seed = 1;
  for (const Stopped job :
       {Stopped::Split, Stopped::Resplit, Stopped::Join, Stopped::JoinDuringSplit, Stopped::RecoverySplit}) {
    for (const int signal : {SIGKILL, SIGTERM}) {
      for (int point = 0; point < 3; ++point) cases.push_back({job, signal, seed++});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SeededStops, StoppedJobTest, ::testing::ValuesIn(Cases()));

}  // namespace
