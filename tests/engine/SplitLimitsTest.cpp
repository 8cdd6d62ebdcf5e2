// Names longer than the folder's file system takes are refused before
// anything is written, whichever of the split's names is the longest: a
// piece's, the staging folder's or a recovery volume's.

#include <gtest/gtest.h>

#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

struct LongNameCase {
  const char* name;
  QString source;
  qsizetype size;
  std::int32_t pieceSize;
  int recoveryCount = 0;
};

void PrintTo(const LongNameCase& row, std::ostream* out) { *out << row.name; }

class SplitLimitsTest : public ::testing::TestWithParam<LongNameCase> {};

TEST_P(SplitLimitsTest, LongNamesAreRefusedBeforeAnythingIsWritten) {
  const LongNameCase& c = GetParam();
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  workspace.Write(c.source, Pattern(c.size));
  MessageRecorder messages;
  JobObserver nobody;
  EXPECT_EQ(Shown(SplitFile(workspace.Windows(c.source), c.pieceSize, nobody, c.recoveryCount)), "");
  EXPECT_EQ(messages.boxes, Boxes("The piece names of " + c.source +
                                      " would be longer than the 255 bytes a file name may have here. Nothing was "
                                      "written. Rename the file to a shorter name.",
                                  vbExclamation));
  EXPECT_FALSE(workspace.Exists("a Splitted Files"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SplitLimitsTest,
    ::testing::Values(
        // "a.xxx Disk 9" fits in 255 bytes, "a.xxx Disk 10" does not.
        LongNameCase{"TenthPiece", QStringLiteral("a.") + QString(246, u'x'), 12, 1},
        // One piece: "a.xxx Disk 1" fits, ".a.xxx.staged" does not.
        LongNameCase{"StagingFolder", QStringLiteral("a.") + QString(246, u'x'), 5, 5},
        // "a.xxx Disk 1" and ".a.xxx.staged" fit, "a.xxx.vol0+1.par2" does not.
        LongNameCase{"RecoveryVolume", QStringLiteral("a.") + QString(242, u'x'), 5, 5, 1}),
    [](const ::testing::TestParamInfo<LongNameCase>& info) { return std::string(info.param.name); });

}  // namespace
