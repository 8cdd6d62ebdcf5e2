// The real program stopped from outside (SIGKILL, SIGTERM) at seeded moments
// of a split, a re-split over an earlier set, a join, and with a join started
// during a split. Whatever is left, a later verify, sha256sum -c and join
// never pass a wrong file as right, and the next split cleans up.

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

  // Nothing left passes a wrong file as right: verify and sha256sum -c pass
  // only where the join then gives the source, and a join that fails leaves
  // the placeholder as it was.
  void ExpectNoWrongFile(const QByteArray& source, const QByteArray& earlier) const {
    const QByteArray missing("<missing>");
    const QByteArray before = ReadOr(Placeholder(), missing);
    const int verify = Run({QStringLiteral("verify"), QStringLiteral("report Splitted Files/report.doc")});
    QProcess sums;
    sums.setWorkingDirectory(Folder());
    sums.start(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("--quiet"),
                                             QStringLiteral("report.doc.sha256")});
    sums.waitForFinished(120000);
    const bool sumsPass = sums.exitStatus() == QProcess::NormalExit && sums.exitCode() == 0;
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
  }

  // The next split cleans up: it succeeds, and its set joins to the source.
  void ExpectSplitAgainJoins(const QByteArray& source) const {
    ASSERT_EQ(Split(), 0);
    EXPECT_FALSE(QFile::exists(Placeholder() + QStringLiteral(".splitting")));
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
  int disk = static_cast<int>(random() % (kPieces + 1)) + 1;
  // Recovery rows stop at a piece, while the volumes are written, or at the list.
  if (recoveryCount > 0 && c.seed % 3 != 0) disk = kPieces + static_cast<int>(c.seed % 3);
  const QString sign = disk <= kPieces                        ? Piece(disk)
                       : disk == kPieces + 1 && recoveryCount ? Placeholder() + QStringLiteral(".par2")
                                                              : Placeholder() + QStringLiteral(".sha256");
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
      ExpectNoWrongFile(source, earlier);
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
