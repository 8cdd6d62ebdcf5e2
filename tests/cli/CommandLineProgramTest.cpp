// The real program run as a shell would run it: no display, no Qt platform
// chosen, real files in a temporary folder.

#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ostream>

// Failures show the bytes as text.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
// Same as the QByteArray overload above: a failing comparison of two QStrings prints their text
// between quotes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Every usage error ends with this line; UsageErrorsExitTwoAndTouchNothing checks that it follows
// the message's own line.
const QByteArray kTryHelp = "Try 'velto-splitter --help' for more information.\n";
// Compared byte for byte with standard error after a successful split, so any change to the
// program's wording must be made here too.
const QByteArray kSplitDone = "velto-splitter: The File have been successfully splitted.\n";
const QByteArray kJoinDone = "velto-splitter: The Files have been successfully joined.\n";

// One finished run: exit code, standard output and standard error. RunProgram always fills status
// from the exit code, so -1 is never what a test sees.
struct Outcome {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

class CommandLineProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM so the program starts with no display and
  // no chosen Qt platform, as from a plain shell. A run still going after 60 s, or ending by a
  // crash, is recorded as a failure, but the test goes on with whatever output was read.
  Outcome RunProgram(const QStringList& arguments, const QString& workingFolder = {}) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // workingFolder is relative to the temporary folder: "data" runs the program in <temp>/data,
    // and an empty one runs it in the temporary folder itself.
    process.setWorkingDirectory(workingFolder.isEmpty() ? dir_.path() : Path(workingFolder));
    process.start(QStringLiteral(VELTO_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "still running: " << arguments.join(u' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // Both streams are read only after the process has finished, so each holds everything the run
    // printed.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  }

  // Random content means a piece holding the wrong range of bytes cannot match the expected slice
  // by chance. The parent folder is made first, so a name such as "data/photo.jpg" works before
  // "data" exists.
  QByteArray Write(const QString& name, qsizetype size) const {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return bytes;
  }

  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    // A file that cannot be opened reads as "<missing>", not "", so an empty placeholder and an
    // absent one give different results.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // Hidden entries are listed too, so a leftover dot-named staging folder would show up in the
  // comparisons.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(CommandLineProgramTest, SplitAndJoinRoundTripFromEveryKindOfPath) {
  struct PathCase {
    const char* workingFolder;  // relative to the temporary folder
    QString argument;           // as typed; {} for the absolute path
  };
  // Each row names the same file, data/photo.jpg, a different way; the working folder changes with
  // it so that the path given is right.
  const PathCase cases[] = {
      {"", QStringLiteral("data/photo.jpg")},   // relative, "/" between folders
      {"data", QStringLiteral("photo.jpg")},    // a bare name: the current folder
      {"data", QStringLiteral("./photo.jpg")},
      {"", {}},                                 // absolute
  };
  for (const PathCase& row : cases) {
    // The absolute row has an empty argument, and the full path under the temporary folder is used
    // in its place.
    const QString source = row.argument.isEmpty() ? Path(QStringLiteral("data/photo.jpg")) : row.argument;
    SCOPED_TRACE(source.toStdString());
    // Each round starts with no data folder, so the previous round's set cannot satisfy this
    // round's checks.
    QDir(Path(QStringLiteral("data"))).removeRecursively();
    const QByteArray bytes = Write(QStringLiteral("data/photo.jpg"), 2500);

    const Outcome split = RunProgram({QStringLiteral("split"), source, QStringLiteral("--size"), QStringLiteral("1K")},
                              QString::fromLatin1(row.workingFolder));
    EXPECT_EQ(split.status, 0);
    EXPECT_EQ(split.err, kSplitDone);
    EXPECT_EQ(split.out, "");
    // After a split the placeholder is an empty file named like the source inside the set folder;
    // after the join it holds the whole file.
    const QString placeholder = QStringLiteral("data/photo Splitted Files/photo.jpg");
    EXPECT_EQ(Read(placeholder), "");
    EXPECT_EQ(Read(placeholder + QStringLiteral(" Disk 1")), bytes.left(1024));
    EXPECT_EQ(Read(placeholder + QStringLiteral(" Disk 2")), bytes.mid(1024, 1024));
    EXPECT_EQ(Read(placeholder + QStringLiteral(" Disk 3")), bytes.mid(2048));

    // Keeps whatever came before the source's last "/": "data/photo.jpg" gives "data/photo
    // Splitted Files/photo.jpg", while "photo.jpg" has none, so lastIndexOf gives -1, left(0) is
    // empty, and the set folder is named relative to the working folder "data".
    const QString joinArgument = source.left(source.lastIndexOf(u'/') + 1) +
                                 QStringLiteral("photo Splitted Files/photo.jpg");
    const Outcome join = RunProgram({QStringLiteral("join"), joinArgument}, QString::fromLatin1(row.workingFolder));
    EXPECT_EQ(join.status, 0);
    EXPECT_EQ(join.err, kJoinDone);
    EXPECT_EQ(Read(placeholder), bytes);
    // The join leaves the pieces where they were.
    EXPECT_EQ(Read(placeholder + QStringLiteral(" Disk 1")), bytes.left(1024));
  }
}

// A shell hands over a name's bytes as they are; 0xAC 0xFF is no UTF-8.
TEST_F(CommandLineProgramTest, SplitsAFileWhoseNameIsNotUtf8) {
  // The name is made with ::open and raw bytes, because a QString path would be re-encoded before
  // it reached the file system.
  const QByteArray name("\xAC\xFF.bin");
  const std::string folder = QFile::encodeName(Path(QString())).toStdString() + "/";
  // O_EXCL makes the call fail if the file is already there, so the 10 bytes written are known to
  // be the file's whole content.
  const int fd = ::open((folder + name.toStdString()).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "0123456789", 10), 10);
  ::close(fd);

  QProcess shell;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  shell.setProcessEnvironment(environment);
  shell.setWorkingDirectory(Path(QString()));
  // sh -c receives the program as "$0", and printf's octal escapes produce the name's two bytes,
  // which the shell passes on unchanged. With --size 4 the 10 bytes become pieces of 4, 4 and 2.
  shell.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"), QStringLiteral("exec \"$0\" split \"$(printf '\\254\\377.bin')\" --size 4"),
               QStringLiteral(VELTO_PROGRAM)});
  ASSERT_TRUE(shell.waitForFinished(60000));
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  // The set folder's name is built from the same raw bytes as the file name, less ".bin".
  const std::string piece = folder + "\xAC\xFF Splitted Files/" + name.toStdString() + " Disk 3";
  struct stat info {};
  ASSERT_EQ(::stat(piece.c_str(), &info), 0);
  // 10 - 4 - 4 = 2 bytes in the third piece.
  EXPECT_EQ(info.st_size, 2);
}

TEST_F(CommandLineProgramTest, DefaultSizeIsAFloppy) {
  // With no --size the piece size is 1457644 bytes: a file 10 bytes longer gives a full Disk 1 and
  // a Disk 2 holding the last 10 bytes.
  const QByteArray bytes = Write(QStringLiteral("disk.img"), 1457644 + 10);
  const Outcome split = RunProgram({QStringLiteral("split"), QStringLiteral("disk.img")});
  EXPECT_EQ(split.status, 0);
  EXPECT_EQ(Read(QStringLiteral("disk Splitted Files/disk.img Disk 1")).size(), 1457644);
  EXPECT_EQ(Read(QStringLiteral("disk Splitted Files/disk.img Disk 2")), bytes.right(10));
}

TEST_F(CommandLineProgramTest, PartsAndOutputFolderPlaceTheSetWhereAsked) {
  const QByteArray bytes = Write(QStringLiteral("in/movie.mkv"), 1000);
  QDir().mkpath(Path(QStringLiteral("out")));
  const Outcome split = RunProgram({QStringLiteral("split"), QStringLiteral("in/movie.mkv"), QStringLiteral("--parts"),
                                    QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("out")});
  EXPECT_EQ(split.err, kSplitDone);
  EXPECT_EQ(split.status, 0);
  // The source's folder still holds only the source: -o moved the whole set under "out".
  EXPECT_EQ(QDir(Path(QStringLiteral("in"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("movie.mkv")});
  // 334 + 334 + 332: three pieces, the last the shortest.
  EXPECT_EQ(Read(QStringLiteral("out/movie Splitted Files/movie.mkv Disk 1")), bytes.left(334));
  EXPECT_EQ(Read(QStringLiteral("out/movie Splitted Files/movie.mkv Disk 3")), bytes.mid(668));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out/movie Splitted Files/movie.mkv Disk 4"))));

  // The "=" forms of --parts and --output are accepted as well as the separate-argument forms.
  const Outcome uneven = RunProgram({QStringLiteral("split"), QStringLiteral("in/movie.mkv"),
                                     QStringLiteral("--parts=999"), QStringLiteral("--output=out2")});
  EXPECT_EQ(uneven.status, 1);
  EXPECT_EQ(uneven.err,
            "velto-splitter: movie.mkv (1000 bytes) cannot be cut into 999 pieces of one size. Nothing was written.\n");
  // The refused job did not even create its output folder.
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out2"))));
}

TEST_F(CommandLineProgramTest, ASetFolderThatCannotBeMadePointsToOutput) {
  Write(QStringLiteral("a.bin"), 100);
  // --output names a folder that does not exist; the job fails with exit 1 and the message points
  // to --output DIR.
  const Outcome split = RunProgram(
      {QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s10"), QStringLiteral("--output=nowhere")});
  EXPECT_EQ(split.status, 1);
  EXPECT_EQ(split.err,
            "velto-splitter: nowhere: No such file or directory. Choose another folder for the pieces with "
            "--output DIR.\n");
}

TEST_F(CommandLineProgramTest, FailedJobsExitOneWithTheirMessageAndWhatHappened) {
  Write(QStringLiteral("small.bin"), 100);
  Write(QStringLiteral("lonely.bin"), 5);
  struct FailureCase {
    QStringList arguments;
    QByteArray err;
  };
  // Each row is a job that fails after the arguments were accepted: exit 1, its own message,
  // nothing on standard output.
  const FailureCase cases[] = {
      {{QStringLiteral("split"), QStringLiteral("missing.bin")},
       "velto-splitter: missing.bin: No such file or directory.\n"},
      // A failure with a detail of its own prints that, not the window's
      // heading; with no file chosen the heading is the message.
      {{QStringLiteral("split"), QStringLiteral("")},
       "velto-splitter: Split Files Failed  or You did not choose a file\n"},
      // The largest size is no usage error: the engine refuses the short file.
      {{QStringLiteral("split"), QStringLiteral("small.bin"), QStringLiteral("--size=999999999999999")},
       "velto-splitter: The file you specfied is less than the size you specifed, aborting.\n"},
      {{QStringLiteral("join"), QStringLiteral("lonely.bin")},
       "velto-splitter: lonely.bin Disk 1: No such file or directory.\n"},
      {{QStringLiteral("join"), QStringLiteral("nothing/here.bin")},
       "velto-splitter: here.bin: No such file or directory.\n"},
  };
  for (const FailureCase& row : cases) {
    SCOPED_TRACE(row.arguments.join(u' ').toStdString());
    const Outcome outcome = RunProgram(row.arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, row.err);
    EXPECT_EQ(outcome.out, "");
  }
  // After every failure the folder holds only the two inputs: no set folder or piece was left
  // behind.
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("lonely.bin"), QStringLiteral("small.bin")}));
  // The failed join left lonely.bin at its 5 bytes.
  EXPECT_EQ(Read(QStringLiteral("lonely.bin")).size(), 5);
}

// Only the pieces and the list copied into a folder: join and verify take the
// folder or a piece, and the join makes the placeholder.
TEST_F(CommandLineProgramTest, JoinAndVerifyTakeAPieceOrTheirFolder) {
  const QByteArray source = Write(QStringLiteral("a.bin"), 3000);
  // 3000 bytes in pieces of 1000 make exactly three pieces.
  ASSERT_EQ(RunProgram({QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s"), QStringLiteral("1000")}).status, 0);
  QDir().mkpath(Path(QStringLiteral("copied")));
  // Only the pieces and the checksum list are copied, with no placeholder, so the join below has
  // to create a.bin itself.
  for (const QString& name : {QStringLiteral("a.bin Disk 1"), QStringLiteral("a.bin Disk 2"), QStringLiteral("a.bin Disk 3"),
                              QStringLiteral("a.bin.sha256")}) {
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("a Splitted Files/") + name), Path(QStringLiteral("copied/") + name)));
  }
  const QByteArray allOk = "a.bin Disk 1: OK\na.bin Disk 2: OK\na.bin Disk 3: OK\n";
  // The folder and any one of its pieces are both accepted as the way to name the set.
  for (const QString& pointedAt : {QStringLiteral("copied"), QStringLiteral("copied/a.bin Disk 2")}) {
    SCOPED_TRACE(pointedAt.toStdString());
    const Outcome verify = RunProgram({QStringLiteral("verify"), pointedAt});
    EXPECT_EQ(verify.status, 0);
    EXPECT_EQ(verify.out, allOk);
    // Checked after each verify: verify must not create the placeholder.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("copied/a.bin")))) << "a verify writes nothing";
  }
  const Outcome join = RunProgram({QStringLiteral("join"), QStringLiteral("copied")});
  EXPECT_EQ(join.status, 0);
  EXPECT_EQ(join.err, kJoinDone);
  EXPECT_EQ(Read(QStringLiteral("copied/a.bin")), source);

  // A lone 10-byte "b.bin Disk 1" makes the folder hold a second set, so naming the folder no
  // longer picks one file.
  Write(QStringLiteral("copied/b.bin Disk 1"), 10);
  const QByteArray twoSets =
      "copied holds the pieces of more than one file: a.bin, b.bin. Choose a piece of the one to join.\n";
  const Outcome refusedJoin = RunProgram({QStringLiteral("join"), QStringLiteral("copied")});
  EXPECT_EQ(refusedJoin.status, 1);
  EXPECT_EQ(refusedJoin.err, "velto-splitter: " + twoSets);
  // verify refuses the ambiguous folder with the same message as join.
  const Outcome refusedVerify = RunProgram({QStringLiteral("verify"), QStringLiteral("copied")});
  EXPECT_EQ(refusedVerify.status, 1);
  EXPECT_EQ(refusedVerify.err, "velto-splitter: " + twoSets);
}

// No list, or one that cannot be read: nothing is checked, and verify says
// so and fails.
TEST_F(CommandLineProgramTest, VerifyWithoutAChecksumListFails) {
  Write(QStringLiteral("a.bin"), 3000);
  // The split writes a.bin.sha256 into the set folder, which the rows below replace or remove.
  ASSERT_EQ(RunProgram({QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s"), QStringLiteral("1000")}).status, 0);
  const QString list = Path(QStringLiteral("a Splitted Files/a.bin.sha256"));
  struct Row {
    const char* name;
    QByteArray err;
  };
  const Row rows[] = {
      {"not a list", "velto-splitter: cannot check: the checksum list a.bin.sha256 cannot be read\n"},
      {"no list", "velto-splitter: cannot check: there is no checksum list a.bin.sha256\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row first removes the list, so the "no list" row runs with none at all.
    QFile::remove(list);
    // The replacement line has a short hash and a "../x" name; verify reports that this list
    // cannot be read.
    if (QByteArray(row.name) == "not a list") {
      QFile file(list);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("0123  ../x\n");
    }
    const Outcome verify = RunProgram({QStringLiteral("verify"), QStringLiteral("a Splitted Files/a.bin")});
    EXPECT_EQ(verify.status, 1);
    EXPECT_EQ(verify.err, row.err);
    EXPECT_EQ(verify.out, "");
  }
}

TEST_F(CommandLineProgramTest, VerifyFindsDamagedAndMissingDisks) {
  Write(QStringLiteral("a.bin"), 3000);
  ASSERT_EQ(RunProgram({QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s"), QStringLiteral("1000")}).status, 0);
  const QString placeholder = QStringLiteral("a Splitted Files/a.bin");
  // An untouched set: each disk OK, exit 0, nothing on standard error.
  const Outcome whole = RunProgram({QStringLiteral("verify"), placeholder});
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, "a.bin Disk 1: OK\na.bin Disk 2: OK\na.bin Disk 3: OK\n");
  EXPECT_EQ(whole.err, "");

  // Flipping the lowest bit of byte 500 keeps Disk 2's size but changes its content, so it reads
  // as DAMAGED rather than MISSING.
  QFile disk2(Path(placeholder + QStringLiteral(" Disk 2")));
  ASSERT_TRUE(disk2.open(QIODevice::ReadWrite));
  const QByteArray bytes = disk2.readAll();
  disk2.seek(500);
  disk2.write(QByteArray(1, static_cast<char>(bytes.at(500) ^ 0x01)));
  disk2.close();
  // With Disk 3 removed, 2 of the 3 disks are not OK, and verify exits 1.
  QFile::remove(Path(placeholder + QStringLiteral(" Disk 3")));
  const Outcome damaged = RunProgram({QStringLiteral("verify"), placeholder});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out, "a.bin Disk 1: OK\na.bin Disk 2: DAMAGED\na.bin Disk 3: MISSING\n");
  EXPECT_EQ(damaged.err, "velto-splitter: 2 of 3 disks are not OK\n");
}

// Ctrl+C, SIGTERM (timeout, systemd) and SIGHUP clean up as the window's
// Cancel does; the program says at once that it is cancelling, and ends by
// the same signal once nothing is left, so the shell sees 130, 143 or 129.
TEST_F(CommandLineProgramTest, StopSignalsCleanUpThenEndByTheSignal) {
  const QString source = Path(QStringLiteral("big.bin"));
  {
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // resize makes a 512 MiB file without writing its bytes; with 32K pieces that is 2^29 / 2^15 =
    // 16384 pieces.
    ASSERT_TRUE(file.resize(qint64{512} << 20));  // sparse: made at once
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // The same run is stopped by each of the three signals in turn, each time from a clean folder.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(Path({}));
    process.start(QStringLiteral(VELTO_PROGRAM), {QStringLiteral("split"), QStringLiteral("big.bin"),
                                                  QStringLiteral("--size"), QStringLiteral("32K")});
    ASSERT_TRUE(process.waitForStarted());
    // A first split writes its folder under a hidden name until the set in it is whole.
    const QString firstPiece = Path(QStringLiteral(".big Splitted Files.staged/big.bin Disk 1"));
    // Polls up to 3000 × 5 ms = 15 s for the first staged piece, so the signal arrives while the
    // job is under way.
    for (int i = 0; i < 3000 && !QFile::exists(firstPiece); ++i) QThread::msleep(5);
    ASSERT_TRUE(QFile::exists(firstPiece)) << "the split did not start";
    ::kill(static_cast<pid_t>(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(30000));
    // QProcess reports a process ended by a signal as CrashExit, with the signal's number as the
    // exit code.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), signal);
    // The three bytes after "Cancelling" are the UTF-8 ellipsis; the two lines must appear in this
    // order and nothing else.
    EXPECT_EQ(process.readAllStandardError(),
              "velto-splitter: Cancelling\xE2\x80\xA6\n"
              "velto-splitter: The split was cancelled; nothing was kept.\n");
    // The staged folder is gone and no set folder was created; only the source remains.
    EXPECT_EQ(Entries(), QStringList(QStringLiteral("big.bin")));
    // The cancelled split left the source at its full size.
    EXPECT_EQ(QFileInfo(source).size(), qint64{512} << 20);
  }
}

TEST_F(CommandLineProgramTest, UsageErrorsExitTwoAndTouchNothing) {
  Write(QStringLiteral("a.bin"), 3000);
  struct UsageCase {
    QStringList arguments;
    QByteArray message;
  };
  // Shared by the five size rows: each must contain this range, whatever else the line says.
  const QByteArray badSize = "give 1 to 999999999999999 bytes";
  // Each row pairs arguments with text its error line must contain; for most rows that is the
  // whole first line.
  const UsageCase cases[] = {
      {{QStringLiteral("frob")}, "velto-splitter: unknown command 'frob'\n"},
      {{QStringLiteral("--size"), QStringLiteral("5")}, "velto-splitter: missing command\n"},
      {{QStringLiteral("split")}, "velto-splitter: split: missing FILE\n"},
      {{QStringLiteral("join")}, "velto-splitter: join: missing PLACEHOLDER\n"},
      {{QStringLiteral("verify")}, "velto-splitter: verify: missing PLACEHOLDER\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("b.bin")},
       "velto-splitter: extra operand 'b.bin'\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--size")},
       "velto-splitter: option '--size' requires an argument\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--fast")},
       "velto-splitter: unrecognized option '--fast'\n"},
      {{QStringLiteral("join"), QStringLiteral("a.bin"), QStringLiteral("--size"), QStringLiteral("1K")},
       "velto-splitter: join: the piece size is only for split\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--size"), QStringLiteral("0")}, badSize},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--size"), QStringLiteral("-1")}, badSize},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--size"), QStringLiteral("931323G")}, badSize},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--size=1000000000000000")}, badSize},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s"), QStringLiteral("lots")}, badSize},
      {{QStringLiteral("repair")}, "velto-splitter: repair: missing PLACEHOLDER\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-r")},
       "velto-splitter: option '-r' requires an argument\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--recovery=256")}, "give 0 to 255"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-r-1")}, "give 0 to 255"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-r"), QStringLiteral("two")}, "give 0 to 255"},
      {{QStringLiteral("join"), QStringLiteral("a.bin"), QStringLiteral("-r1")},
       "velto-splitter: join: recovery volumes are only for split\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-o")},
       "velto-splitter: option '-o' requires an argument\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--output=")},
       "velto-splitter: option '--output' requires an argument\n"},
      {{QStringLiteral("join"), QStringLiteral("a.bin"), QStringLiteral("-o"), QStringLiteral("out")},
       "velto-splitter: join: --output is only for split\n"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--parts=0")}, "give 1 to 32766"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--parts"), QStringLiteral("32767")},
       "give 1 to 32766"},
      {{QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("--parts=3"), QStringLiteral("-s1K")},
       "velto-splitter: give either --size or --parts, not both\n"},
      {{QStringLiteral("verify"), QStringLiteral("a.bin"), QStringLiteral("--parts=3")},
       "velto-splitter: verify: --parts is only for split\n"},
  };
  // Every usage error: exit 2, the program's prefix, the row's text, and exactly two lines, the
  // message and kTryHelp, with nothing on standard output.
  for (const UsageCase& row : cases) {
    SCOPED_TRACE(row.arguments.join(u' ').toStdString());
    const Outcome outcome = RunProgram(row.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.startsWith("velto-splitter: ")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(row.message)) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.endsWith("\n" + kTryHelp)) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err.count('\n'), 2);
    EXPECT_EQ(outcome.out, "");
  }
  // After all the usage errors the folder holds only a.bin, so none of them created anything.
  EXPECT_EQ(Entries(), QStringList(QStringLiteral("a.bin")));
}

TEST_F(CommandLineProgramTest, HelpAndVersionGoToStandardOutput) {
  const Outcome version = RunProgram({QStringLiteral("--version")});
  EXPECT_EQ(version.status, 0);
  // VELTO_VERSION is a string literal joined to the rest at compile time.
  EXPECT_EQ(version.out, "velto-splitter " VELTO_VERSION "\n");
  EXPECT_EQ(version.err, "");

  // --help wins wherever it stands, even beside a mistake.
  for (const QStringList& arguments :
       {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("split"), QStringLiteral("-h")},
        QStringList{QStringLiteral("frob"), QStringLiteral("--help")}}) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    // Each form must print the help to standard output and exit 0, with nothing on standard error.
    const Outcome help = RunProgram(arguments);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: velto-splitter\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("split FILE"));
    EXPECT_EQ(help.err, "");
  }

  // After "--" it is a file name.
  const Outcome named = RunProgram({QStringLiteral("split"), QStringLiteral("--"), QStringLiteral("--help")});
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.err, "velto-splitter: --help: No such file or directory.\n");
}

}  // namespace
