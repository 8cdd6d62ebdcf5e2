// Where a split may put its pieces, on real file systems (root only): into
// a folder of the user's choice, not beside a source on a read-only disk;
// and pieces that the target cannot hold (FAT's 4 GiB - 1 bytes, the free
// space) are refused before anything is written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/split/PieceFit.h"
#include "platform/files/NamedFiles.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/MountedScene.h"

using namespace velto;

namespace {

using namespace enginetest;

const QString kFolderAdvice = QStringLiteral("Choose another folder for the pieces.");

QString Split(const QString& source, std::int64_t pieceSize, const QString& outputFolder = {}) {
  JobObserver nobody;
  SplitOptions options;
  options.outputFolder = outputFolder;
  options.noFolderAdvice = kFolderAdvice;
  return Shown(SplitFile(source, pieceSize, nobody, options));
}

// A sparse source of `length` bytes, made at once.
bool SparseFile(const QString& path, std::int64_t length) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(length);
}

TEST(SplitPlaces, AnOutputFolderTakesTheSetAndNothingGoesBesideTheSource) {
  Scene scene;
  scene.Write("in/report.doc", 2500);
  QDir().mkpath(scene.Path("out"));
  MessageRecorder recorder;
  ASSERT_EQ(Split(scene.Path("in/report.doc"), 1000, scene.Path("out")), "True");
  EXPECT_EQ(recorder.boxes, Boxes(kSplitDone, vbInformation));
  EXPECT_EQ(QDir(scene.Path("in")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"report.doc"});
  const QString placeholder = scene.Path("out/report Splitted Files/report.doc");
  EXPECT_TRUE(QFile::exists(placeholder));
  EXPECT_EQ(QFile(placeholder + " Disk 3").size(), 500);
  // The set joins where it is.
  recorder.boxes.clear();
  ASSERT_TRUE(Shown(JoinFile(placeholder)));
  EXPECT_EQ(QFile(placeholder).size(), 2500);
}

TEST(SplitPlaces, ASourceOnAReadOnlyDiskSaysSoAndPointsToAnotherFolder) {
  Scene scene;
  scene.Write("disk/report.doc", 2500);
  if (!scene.MountReadOnly("disk", "cdrom")) GTEST_SKIP() << scene.problem->toStdString();
  MessageRecorder recorder;
  EXPECT_EQ(Split(scene.Path("cdrom/report.doc"), 1000), "False");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].prompt,
            SplitFailedWith("report Splitted Files: Read-only file system. " + kFolderAdvice));

  QDir().mkpath(scene.Path("out"));
  recorder.boxes.clear();
  ASSERT_EQ(Split(scene.Path("cdrom/report.doc"), 1000, scene.Path("out")), "True");
  EXPECT_TRUE(QFile::exists(scene.Path("out/report Splitted Files/report.doc Disk 3")));
}

TEST(SplitPlaces, AMissingOutputFolderIsNamedWithTheAdvice) {
  Scene scene;
  scene.Write("report.doc", 2500);
  MessageRecorder recorder;
  EXPECT_EQ(Split(scene.Path("report.doc"), 1000, scene.Path("nowhere")), "False");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].prompt,
            SplitFailedWith("nowhere: No such file or directory. " + kFolderAdvice));
}

TEST(SplitPlaces, APieceLargerThanTheFreeSpaceIsRefusedBeforeAnythingIsWritten) {
  Scene scene;
  if (!scene.MountTmpfs("stick", "1m")) GTEST_SKIP() << scene.problem->toStdString();
  ASSERT_TRUE(SparseFile(scene.Path("movie.mkv"), 8 * 1024 * 1024));
  MessageRecorder recorder;
  EXPECT_EQ(Split(scene.Path("movie.mkv"), 4 * 1024 * 1024, scene.Path("stick")), "");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_TRUE(recorder.boxes[0].prompt.startsWith("One piece of movie.mkv would be 4.0 MiB, but only "))
      << recorder.boxes[0].prompt.toStdString();
  EXPECT_TRUE(recorder.boxes[0].prompt.contains("Nothing was written."));
  EXPECT_TRUE(QDir(scene.Path("stick")).isEmpty());
}

// Files below `folder` with their bytes, for before/after checks.
std::map<QString, QByteArray> FilesBelow(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile file(info.filePath());
    files[info.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  return files;
}

// A re-split onto a stick that holds the new set only in the earlier one's
// place: the run stops before writing anything and hands the question back;
// run again with the answer, it replaces the set.
TEST(SplitPlaces, AnEarlierSetThatMustGoIsAskedAboutBeforeAnythingIsWritten) {
  Scene scene;
  if (!scene.MountTmpfs("stick", "10m")) GTEST_SKIP() << scene.problem->toStdString();
  scene.Write("movie.mkv", 6 * 1024 * 1024);
  ASSERT_EQ(Split(scene.Path("movie.mkv"), 1024 * 1024, scene.Path("stick")), "True");
  const QString folder = scene.Path("stick/movie Splitted Files");
  const auto before = FilesBelow(folder);

  JobObserver nobody;
  SplitOptions options;
  options.outputFolder = scene.Path("stick");
  options.askAboutEarlierSet = true;
  const SplitReport asked = SplitFile(scene.Path("movie.mkv"), 1024 * 1024, nobody, options);
  EXPECT_TRUE(asked.question.startsWith("There is not enough room for the new pieces of movie.mkv beside the "
                                        "earlier ones"))
      << asked.question.toStdString();
  EXPECT_TRUE(asked.question.endsWith(" Delete the earlier pieces first?")) << asked.question.toStdString();
  EXPECT_TRUE(asked.messages.empty());
  EXPECT_EQ(asked.result, "");
  EXPECT_EQ(FilesBelow(folder), before);
  EXPECT_EQ(QDir(scene.Path("stick")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"movie Splitted Files"});

  options.replaceEarlierSet = true;
  const SplitReport replaced = SplitFile(scene.Path("movie.mkv"), 1024 * 1024, nobody, options);
  EXPECT_TRUE(replaced.question.isEmpty());
  EXPECT_EQ(replaced.result, "True");
  ASSERT_EQ(replaced.messages.size(), 1u);
  EXPECT_EQ(replaced.messages[0].text, kSplitDone);
}

struct FatCase {
  const char* name;
  std::int64_t pieceSize;
  const char* saysFirst;
};

void PrintTo(const FatCase& row, std::ostream* out) { *out << row.name; }

class SplitOntoFat32 : public ::testing::TestWithParam<FatCase> {};

// 4 GiB, the trap of many presets, does not fit; 4 GiB - 1 does, and is then
// refused only for the room, as the image is small.
TEST_P(SplitOntoFat32, TheRefusalComesBeforeAnyByte) {
  const FatCase& row = GetParam();
  Scene scene;
  if (!scene.MountFat32("stick", "64M")) GTEST_SKIP() << scene.problem->toStdString();
  if (row.pieceSize <= kLargestFatFile && !FreeSpaceIn(scene.Path("stick"))) {
    GTEST_SKIP() << "this FAT driver does not tell its free space";
  }
  ASSERT_TRUE(SparseFile(scene.Path("movie.mkv"), 5LL * 1024 * 1024 * 1024));
  MessageRecorder recorder;
  EXPECT_EQ(Split(scene.Path("movie.mkv"), row.pieceSize, scene.Path("stick")), "");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_TRUE(recorder.boxes[0].prompt.startsWith(QString::fromUtf8(row.saysFirst)))
      << recorder.boxes[0].prompt.toStdString();
  EXPECT_TRUE(QDir(scene.Path("stick")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SplitOntoFat32,
    ::testing::Values(FatCase{"FourGiB", 4294967296, "The pieces of movie.mkv would be 4294967296 bytes, but "},
                      FatCase{"FourGiBLessOne", kLargestFatFile, "One piece of movie.mkv would be 3.9 GiB, but only "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
