// The roads a split's pieces take to the disk, each on a real file system:
// read a chunk at a time into a ring that the pieces are written from and
// the digests read (pieces within a chunk, across chunks, ending on a
// chunk's edge or one byte either side of it), flushed a batch at a time with one
// flush of the file system (ext4: batches ended by their count of pieces or
// by their bytes) or one by one (tmpfs, FUSE). Every road gives pieces and a list that sha256sum -c
// accepts, and a flush that fails on any road fails the split, naming a
// piece, with nothing kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <atomic>
#include <functional>

#include "engine/split/SplitFile.h"
#include "platform/files/FileApi.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/MountedScene.h"

using namespace velto;

namespace {

using namespace enginetest;

struct Road {
  const char* name;
  // Sets the scene; the folder that holds report.doc.
  std::function<QString(Scene&)> arrange;
  std::int32_t pieceSize;
  qsizetype sourceSize = 5 * 1024 * 1024 + 7;
};

void PrintTo(const Road& row, std::ostream* out) { *out << row.name; }

const Road kRoads[] = {
    // The pieces' folder is another file system than the source's: no copy
    // in the kernel, and tmpfs flushes file by file.
    {"PiecesOnAnotherFileSystem",
     [](Scene& s) {
       s.Write("real/report.doc", 5 * 1024 * 1024 + 7);
       s.MountTmpfs("real/report Splitted Files", "32m");
       return QStringLiteral("real");
     },
     64 * 1024},
    // Small pieces on ext4: copied in the kernel, flushed in batches of a
    // few hundred pieces (1281 pieces).
    {"SmallPiecesOnExt4",
     [](Scene& s) {
       if (s.MountExt4("disk", "64M")) s.Write("disk/report.doc", 5 * 1024 * 1024 + 7);
       return QStringLiteral("disk");
     },
     4096},
    // Large pieces on ext4: batches of some tens of MiB (34 pieces, 100 MiB).
    {"LargePiecesOnExt4",
     [](Scene& s) {
       if (s.MountExt4("disk", "400M")) s.Write("disk/report.doc", 100 * 1024 * 1024);
       return QStringLiteral("disk");
     },
     3 * 1024 * 1024, 100 * 1024 * 1024},
    // The source is read a MiB at a time: pieces that end on a chunk's edge
    // and one byte before or after it, and many pieces within one chunk.
    {"PiecesOfAChunkLessOne",
     [](Scene& s) {
       s.Write("real/report.doc", 5 * 1024 * 1024 + 7);
       return QStringLiteral("real");
     },
     1024 * 1024 - 1},
    {"PiecesOfAChunk",
     [](Scene& s) {
       s.Write("real/report.doc", 5 * 1024 * 1024 + 7);
       return QStringLiteral("real");
     },
     1024 * 1024},
    {"PiecesOfAChunkAndOne",
     [](Scene& s) {
       s.Write("real/report.doc", 5 * 1024 * 1024 + 7);
       return QStringLiteral("real");
     },
     1024 * 1024 + 1},
    {"ManyPiecesInAChunk",
     [](Scene& s) {
       s.Write("real/report.doc", 2 * 1024 * 1024 + 5);
       return QStringLiteral("real");
     },
     3001, 2 * 1024 * 1024 + 5},
    // FUSE: the file system's flush does not reach the server; flushed one
    // by one.
    {"PiecesOnFuse",
     [](Scene& s) {
       s.Write("real/report.doc", 5 * 1024 * 1024 + 7);
       s.MountFailing("real", "fuse", "no such file");
       return QStringLiteral("fuse");
     },
     64 * 1024},
};

class SplitRoadsTest : public ::testing::TestWithParam<Road> {
 protected:
  void SetUp() override { handlesBefore_ = OpenFileHandleCount(); }
  void TearDown() override { EXPECT_EQ(OpenFileHandleCount(), handlesBefore_); }

  std::size_t handlesBefore_ = 0;
};

TEST_P(SplitRoadsTest, PiecesAndListAreWhatSha256sumChecks) {
  Scene scene;
  const QString folder = GetParam().arrange(scene);
  if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
  MessageRecorder messages;

  ASSERT_EQ(Shown(SplitFile(scene.Path(folder + "/report.doc"), GetParam().pieceSize)), "True");

  EXPECT_EQ(messages.boxes, Boxes(kSplitDone, vbInformation));
  // The list names the source too: sha256sum checks a copy of it in the
  // placeholder's place.
  const QString pieces = scene.Path(folder + "/report Splitted Files");
  ASSERT_TRUE(QFile::remove(pieces + "/report.doc"));
  scene.Write(folder + "/report Splitted Files/report.doc", GetParam().sourceSize);
  QProcess check;
  check.setWorkingDirectory(pieces);
  check.start(QStringLiteral("sha256sum"), {QStringLiteral("--quiet"), QStringLiteral("-c"), "report.doc.sha256"});
  ASSERT_TRUE(check.waitForFinished(60000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
  const int count = static_cast<int>((GetParam().sourceSize + GetParam().pieceSize - 1) / GetParam().pieceSize);
  EXPECT_EQ(QDir(pieces).entryList({"report.doc Disk *"}, QDir::Files).size(), count);
}

TEST_P(SplitRoadsTest, AFailedFlushNamesAPieceAndKeepsNothing) {
  Scene scene;
  const QString folder = GetParam().arrange(scene);
  if (scene.problem) GTEST_SKIP() << scene.problem->toStdString();
  // The marker's flush is the first; from the third on, every flush fails.
  std::atomic<int> flushes = 0;
  const FlushFault previous =
      SetFlushFault([&](HANDLE) { return ++flushes >= 3 ? ERROR_GEN_FAILURE : ERROR_SUCCESS; });
  MessageRecorder messages;

  const QString result = Shown(SplitFile(scene.Path(folder + "/report.doc"), GetParam().pieceSize));

  SetFlushFault(previous);
  EXPECT_EQ(result, "False");
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(SplitFailedWith("report.doc Disk ")) +
                                 "[0-9]+: Input/output error\\.$")
                  .match(messages.boxes[0].prompt)
                  .hasMatch())
      << messages.boxes[0].prompt.toStdString();
  EXPECT_TRUE(QDir(scene.Path(folder + "/report Splitted Files")).entryList({"report.doc*"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(RealFileSystems, SplitRoadsTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
