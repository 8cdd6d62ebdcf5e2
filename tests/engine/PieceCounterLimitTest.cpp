// The 16-bit piece counter: 32766 pieces complete, 32767 fail, in the split
// and in the join. One test, as it writes some 65,000 files, each flushed;
// in memory where possible, as the counter is what is tested here.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

int CountEntries(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size());
}

TEST(PieceCounterLimitTest, SplitAndJoinStopAt32767Pieces) {
  Workspace workspace(MemoryBackedFolder());
  ASSERT_TRUE(workspace.valid());
  workspace.MakeFolder("fits");
  workspace.MakeFolder("over");
  const QByteArray fits = Pattern(32766, 1);
  const QByteArray over = Pattern(32767, 2);
  workspace.Write("fits/data.bin", fits);
  workspace.Write("over/data.bin", over);
  const QString fitsPlaceholder = "fits/data Splitted Files/data.bin";
  const QString overPlaceholder = "over/data Splitted Files/data.bin";

  {
    MessageRecorder messages;
    EXPECT_EQ(Shown(SplitFile(workspace.Windows("fits/data.bin"), 1)), "True");
    EXPECT_EQ(messages.boxes, Boxes(kSplitDone, vbInformation));
    // The pieces, the placeholder and the checksum list.
    EXPECT_EQ(CountEntries(workspace.Native("fits/data Splitted Files")), 32766 + 2);
    EXPECT_EQ(workspace.Read(fitsPlaceholder + " Disk 32766"), fits.right(1));
  }
  {
    // One piece too many is known before anything is written.
    MessageRecorder messages;
    EXPECT_EQ(Shown(SplitFile(workspace.Windows("over/data.bin"), 1)), "");
    EXPECT_EQ(messages.boxes, Boxes("data.bin would need 32767 pieces; a split makes at most 32766. Nothing was "
                                    "written. Choose a larger piece size.",
                                    vbExclamation));
    EXPECT_FALSE(workspace.Exists("over/data Splitted Files"));
  }
  {
    MessageRecorder messages;
    EXPECT_TRUE(Shown(JoinFile(workspace.Windows(fitsPlaceholder))));
    EXPECT_EQ(messages.boxes, Boxes(kJoinDone, vbInformation));
    EXPECT_TRUE(workspace.Read(fitsPlaceholder) == fits);
  }
  {
    // 32767 consecutive pieces and no list to bound them: the count fails,
    // the target is untouched.
    ASSERT_TRUE(QFile::remove(workspace.Native(fitsPlaceholder + ".sha256")));
    workspace.Write(fitsPlaceholder + " Disk 32767", "x");
    MessageRecorder messages;
    EXPECT_FALSE(Shown(JoinFile(workspace.Windows(fitsPlaceholder))));
    EXPECT_EQ(messages.boxes, Boxes(JoinFailedWith("A join takes at most 32766 pieces."), vbExclamation));
    EXPECT_TRUE(workspace.Read(fitsPlaceholder) == fits);
  }
}

}  // namespace
