// Splits that stop part way: each says so, keeps the source, takes back the
// pieces it wrote, and leaves nothing from which a join could rebuild a
// truncated file.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>

#include "engine/base/PieceFiles.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

struct StopCase {
  const char* name;
  QString source;
  qsizetype sourceSize;
  std::int32_t pieceSize;
  std::function<void(const Workspace&, std::vector<UniqueHandle>& held)> arrange;
  std::optional<std::int64_t> fileSizeLimit;  // a disk that fills up
  QString result;
  QString placeholder;  // where a join would be pointed
  QStringList left;     // every name in the folder afterwards but the source
  QString reason;       // what the box says happened
  QString joinReason;   // what a join of what is left says
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }

class SplitStopTest : public ::testing::TestWithParam<StopCase> {};

QStringList NamesBut(const Workspace& workspace, const QString& source) {
  QStringList names;
  for (const auto& [name, bytes] : workspace.Snapshot()) {
    if (name != source) names << name;
  }
  return names;
}

TEST_P(SplitStopTest, WarnsAndLeavesNoPieces) {
  const StopCase& c = GetParam();
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QByteArray source = Pattern(c.sourceSize);
  workspace.Write(c.source, source);
  std::vector<UniqueHandle> held;
  c.arrange(workspace, held);
  const auto before = workspace.Snapshot();
  const QString path = workspace.Windows(c.source);

  std::optional<Recorded> outcome;
  if (c.fileSizeLimit) {
    outcome = RunRecordedInChild(FileSizeLimit(*c.fileSizeLimit), [&] { return Shown(SplitFile(path, c.pieceSize)); });
  } else {
    MessageRecorder messages;
    outcome = Recorded{Shown(SplitFile(path, c.pieceSize)), messages.boxes};
  }

  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->result, c.result);
  EXPECT_EQ(outcome->boxes, Boxes(kSplitFailed + "\r\n\r\n" + c.reason, vbExclamation));
  EXPECT_EQ(workspace.Read(c.source), source);
  EXPECT_EQ(NamesBut(workspace, c.source), c.left);
  // What was there before and is still there is unchanged.
  const auto after = workspace.Snapshot();
  for (const auto& file : before) {
    if (c.left.contains(file.first)) {
      EXPECT_TRUE(std::find(after.begin(), after.end(), file) != after.end()) << file.first.toStdString();
    }
  }

  // A join of what is left fails, and changes nothing.
  held.clear();
  MessageRecorder joinMessages;
  EXPECT_FALSE(Shown(JoinFile(workspace.Windows(c.placeholder))));
  EXPECT_EQ(joinMessages.boxes, Boxes(kJoinFailed + "\r\n\r\n" + c.joinReason, vbExclamation));
  EXPECT_EQ(workspace.Snapshot(), after);
}


INSTANTIATE_TEST_SUITE_P(
    Stops, SplitStopTest,
    ::testing::Values(
        // The limit is per file: piece 1 gets 2500 of its 3000 bytes.
        // The folder and the placeholder it made go too.
        StopCase{"DiskFills", "data.bin", 10000, 3000, [](auto&, auto&) {}, 2500, "False", kPlaceholder, {},
                 "data.bin Disk 1: File too large. Choose a smaller piece size.",
                 "data.bin: No such file or directory."},
        StopCase{"FileInPlaceOfTheFolder", "data.bin", 300, 100,
                 [](auto& w, auto&) { w.Write(kFolder, "in the way"); }, std::nullopt, "False", kPlaceholder,
                 {kFolder}, "data Splitted Files is a file, not a folder.", "data.bin: Not a directory."},
        StopCase{"SourceInUse", "data.bin", 300, 100,
                 [](auto& w, auto& held) { held.emplace_back(OpenPieceMode(w.Windows("data.bin"))); },
                 std::nullopt, "False", kPlaceholder, {},
                 "data.bin: File is in use by another program. Close the program that uses it and try again.",
                 "data.bin: No such file or directory."}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
