// Failures on real file systems, seen as the user sees them: the box's two
// paragraphs (through the engine's message-box handler) and the lines on
// standard error (the real program). Full disks are small tmpfs mounts, a
// read-only disk a read-only bind mount, a damaged disk a FUSE file system
// that fails the reads of one piece; they need root, as CI has.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/MountedScene.h"

inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

using namespace velto;

namespace {

using namespace enginetest;

// A split of "real/report.doc" (384 KiB into three pieces of 128 KiB), made
// before anything is mounted.
// With `recoveryCount` recovery volumes beside the pieces.
void MakeSet(Scene& scene, int recoveryCount = 0) {
  scene.Write(QStringLiteral("real/report.doc"), 384 * 1024);
  MessageRecorder quiet;
  JobObserver nobody;
  if (Shown(SplitFile(scene.Path(QStringLiteral("real/report.doc")), 128 * 1024, nobody, recoveryCount)) != u"True") {
    ADD_FAILURE() << "no set";
  }
}

enum class Job { Split, Join };

struct FailureCase {
  const char* name;
  Job job;
  // Sets the scene; the path to give the job.
  std::function<QString(Scene&)> arrange;
  std::int32_t pieceSize;
  QString paragraph;  // what happened, under the old text
  bool throughProgram = true;
  // What the shell says instead, where its advice is its own; empty: the same.
  QString shellParagraph = {};
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

const FailureCase kFailures[] = {
    {"SplitOntoAFullDisk", Job::Split,
     [](Scene& s) {
       // 640 KiB: the source's 360 and four pieces of 64 fit, piece 5 does not.
       if (s.MountTmpfs("disk", "640k")) s.Write("disk/report.doc", 360 * 1024);
       return s.Path("disk/report.doc");
     },
     64 * 1024, "report.doc Disk 5: No space left on device. Free some space and split again."},
    {"SplitOnAReadOnlyDisk", Job::Split,
     [](Scene& s) {
       s.Write("real/report.doc", 1000);
       s.MountReadOnly("real", "disk");
       return s.Path("disk/report.doc");
     },
     100,
     "report Splitted Files: Read-only file system. Copy the file to a disk you can write to and split it there.",
     true,
     "report Splitted Files: Read-only file system. Choose another folder for the pieces with --output DIR."},
    // The first bytes read, a later chunk does not: the copy's failure is
    // the source's, not a piece's.
    {"SplitASourceThatCannotBeReadPartWay", Job::Split,
     [](Scene& s) {
       s.Write("real/report.doc", 400 * 1024);
       s.MountFailing("real", "disk", "report.doc@200000");
       return s.Path("disk/report.doc");
     },
     64 * 1024, "report.doc: Input/output error."},
    {"SplitAMissingFile", Job::Split, [](Scene& s) { return s.Path("report.doc"); }, 100,
     "report.doc: No such file or directory."},
    {"SplitAFolder", Job::Split,
     [](Scene& s) {
       QDir().mkpath(s.Path("report.doc"));
       return s.Path("report.doc");
     },
     100, "report.doc is a folder, not a file."},
    // The command line refuses a size of 0 before the engine is reached.
    {"SplitIntoPiecesOfNoBytes", Job::Split,
     [](Scene& s) {
       s.Write("report.doc", 1000);
       return s.Path("report.doc");
     },
     0, "The piece size must be at least 1 byte.", false},
    {"JoinOntoAFullDisk", Job::Join,
     [](Scene& s) {
       // 640 KiB: the pieces' 384 fit, the rebuilt file's 384 beside them do not.
       MakeSet(s);
       if (s.MountTmpfs("disk", "640k")) {
         const QString folder = QStringLiteral("report Splitted Files/");
         QDir().mkpath(s.Path("disk/" + folder));
         for (const QString& name : QDir(s.Path("real/" + folder)).entryList(QDir::Files)) {
           QFile::copy(s.Path("real/" + folder + name), s.Path("disk/" + folder + name));
         }
       }
       return s.Path("disk/report Splitted Files/report.doc");
     },
     0, "report.doc: No space left on device. Free some space and join again."},
    {"JoinOnAReadOnlyDisk", Job::Join,
     [](Scene& s) {
       MakeSet(s);
       s.MountReadOnly("real", "disk");
       return s.Path("disk/report Splitted Files/report.doc");
     },
     0,
     "report.doc: Read-only file system. Copy the pieces to a disk you can write to and join them there."},
    {"JoinWithADiskThatCannotBeRead", Job::Join,
     [](Scene& s) {
       MakeSet(s);
       s.MountFailing("real/report Splitted Files", "disk", "report.doc Disk 2");
       return s.Path("disk/report.doc");
     },
     0, "report.doc Disk 2: Input/output error."},
    {"JoinAMissingFile", Job::Join, [](Scene& s) { return s.Path("report.doc"); }, 0,
     "report.doc: No such file or directory."},
    {"JoinWithoutPieces", Job::Join,
     [](Scene& s) {
       s.Write("report.doc", 0);
       return s.Path("report.doc");
     },
     0, "report.doc Disk 1: No such file or directory."},
};

class FailureReasonTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
  };

  static Outcome RunProgram(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(u' ').toStdString();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  }
};

TEST_P(FailureReasonTest, SaysWhatHappenedUnderTheOldText) {
  const FailureCase& c = GetParam();
  const QString oldText = c.job == Job::Split ? kSplitFailed : kJoinFailed;
  {
    Scene scene;
    const QString path = c.arrange(scene);
    if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
    MessageRecorder messages;
    if (c.job == Job::Split) {
      Shown(SplitFile(path, c.pieceSize));
    } else {
      Shown(JoinFile(path));
    }
    EXPECT_EQ(messages.boxes, Boxes(oldText + "\r\n\r\n" + c.paragraph, vbExclamation));
  }
  if (!c.throughProgram) return;
  Scene scene;
  const QString path = c.arrange(scene);
  ASSERT_FALSE(scene.problem);
  const Outcome outcome =
      RunProgram(c.job == Job::Split ? QStringList{"split", path, "--size", QString::number(c.pieceSize)}
                                     : QStringList{"join", path});
  EXPECT_EQ(outcome.status, 1);
  // The shell hears the failure's own paragraph, without the window's heading.
  const QString said = c.shellParagraph.isEmpty() ? c.paragraph : c.shellParagraph;
  EXPECT_EQ(outcome.err, ("velto-splitter: " + said + "\n").toUtf8());
}

INSTANTIATE_TEST_SUITE_P(RealFileSystems, FailureReasonTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailureReasonVerifyTest, AnUnreadableDiskSaysWhy) {
  Scene scene;
  MakeSet(scene);
  scene.MountFailing("real/report Splitted Files", "disk", "report.doc Disk 2");
  if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
  const auto outcome = [&] {
    QProcess process;
    process.start(QStringLiteral(VELTO_PROGRAM), {"verify", scene.Path("disk/report.doc")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return std::pair{process.readAllStandardOutput(), process.readAllStandardError()};
  }();
  EXPECT_EQ(outcome.first, "report.doc Disk 1: OK\nreport.doc Disk 2: UNREADABLE\nreport.doc Disk 3: OK\n");
  EXPECT_EQ(outcome.second,
            "velto-splitter: report.doc Disk 2: Input/output error.\n"
            "velto-splitter: 1 of 3 disks is not OK\n");
}

// A disk that gives read errors is no lost file when recovery data is there.
TEST(FailureReasonRecoveryTest, AnUnreadableDiskIsRebuiltFromTheRecoveryData) {
  Scene scene;
  MakeSet(scene, 1);
  scene.MountFailing("real/report Splitted Files", "disk", "report.doc Disk 2");
  if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
  MessageRecorder messages;
  EXPECT_TRUE(Shown(JoinFile(scene.Path("disk/report.doc"))));
  std::vector<Box> expected = Boxes("The Files have been successfully joined.", vbInformation);
  expected.push_back(Boxes("Disk 2 of 3 was damaged and has been rebuilt from the recovery data.", vbInformation)[0]);
  EXPECT_EQ(messages.boxes, expected);
  QFile joined(scene.Path("real/report Splitted Files/report.doc"));
  ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
  EXPECT_EQ(joined.readAll(), Pattern(384 * 1024));
}

// A re-split whose source fails part way, over a set with recovery data:
// the earlier set stays as it was, and joins.
TEST(FailureReasonResplitTest, ASourceThatFailsPartWayCostsNothingOfTheEarlierSet) {
  Scene scene;
  MakeSet(scene, 2);
  const auto setFiles = [&] {
    std::vector<std::pair<QString, QByteArray>> files;
    QDir folder(scene.Path("real/report Splitted Files"));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile file(folder.filePath(name));
      files.emplace_back(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
    }
    return files;
  };
  const auto before = setFiles();
  scene.Write(QStringLiteral("real/report.doc"), 400 * 1024);
  scene.MountFailing("real", "disk", "report.doc@200000");
  if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
  MessageRecorder messages;
  JobObserver nobody;
  EXPECT_EQ(Shown(SplitFile(scene.Path("disk/report.doc"), 128 * 1024, nobody, 2)), "");
  EXPECT_EQ(messages.boxes, Boxes(SplitFailedWith("report.doc: Input/output error."), vbExclamation));
  EXPECT_EQ(setFiles(), before);
  messages.boxes.clear();
  EXPECT_TRUE(Shown(JoinFile(scene.Path("real/report Splitted Files/report.doc"))));
  QFile joined(scene.Path("real/report Splitted Files/report.doc"));
  ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
  EXPECT_EQ(joined.readAll(), Pattern(384 * 1024));
}

}  // namespace
