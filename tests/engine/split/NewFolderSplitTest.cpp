// A first split, whose folder is not there yet, writes the whole folder under
// a hidden name beside where it goes and renames it into place once the set
// in it is whole: the folder appears whole in one step, a stop leaves nothing
// beside the source, and a folder that appears meanwhile takes the set as
// any folder does.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "engine/base/JobObserver.h"
#include "engine/split/SplitFile.h"
#include "engine/split/StagingFolder.h"
#include "tests/engine/EngineTestSupport.h"

namespace velto {

namespace {

using namespace enginetest;

const QByteArray kSource = Pattern(2000, 3);  // 7 pieces of 300 bytes
const QString kStandIn = QStringLiteral(".data Splitted Files.staged");

// Does `act` at the n-th report of progress, and cancels from then on if
// asked to.
class AtReport final : public JobObserver {
 public:
  AtReport(int reports, std::function<void()> act, bool cancel = false)
      : left_(reports), act_(std::move(act)), cancel_(cancel) {}
  void Progress(const JobProgress&) override {
    if (--left_ == 0 && act_) act_();
  }
  bool CancelRequested() const override { return cancel_ && left_ <= 0; }

 private:
  int left_;
  std::function<void()> act_;
  bool cancel_;
};

class NewFolderSplitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    workspace_.Write("data.bin", kSource);
  }
  QStringList Beside() const { return NamesIn(workspace_.Native({})); }

  MessageRecorder boxes_;
  Workspace workspace_;
};

TEST_F(NewFolderSplitTest, TheFolderAppearsOnlyWholeAndNothingIsLeftBesideIt) {
  QStringList duringWrite;
  AtReport look(2, [&] { duringWrite = NamesIn(workspace_.Native({})); });
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, look)), "True");
  EXPECT_EQ(duringWrite, QStringList({kStandIn, "data.bin"}));
  EXPECT_EQ(Beside(), QStringList({"data Splitted Files", "data.bin"}));
  EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), SetNames(7));
}

TEST_F(NewFolderSplitTest, AStopLeavesNothingBesideTheSource) {
  for (const int reports : {1, 3, 7}) {
    AtReport stop(reports, {}, true);
    EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, stop)), "False") << reports;
    EXPECT_EQ(Beside(), QStringList({"data.bin"})) << reports;
  }
}

TEST_F(NewFolderSplitTest, AFolderThatAppearsMeanwhileTakesTheSetAndKeepsWhatItHolds) {
  AtReport appear(2, [&] {
    workspace_.MakeFolder(kFolder);
    workspace_.Write(kFolder + "/notes.txt", "mine");
  });
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, appear)), "True");
  EXPECT_EQ(Beside(), QStringList({"data Splitted Files", "data.bin"}));
  QStringList expected = SetNames(7) << "notes.txt";
  expected.sort();
  EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), expected);
  EXPECT_EQ(workspace_.Read(kFolder + "/notes.txt"), QByteArray("mine"));
}

TEST_F(NewFolderSplitTest, AStandInASplitHoldsIsNeitherTakenNorCleared) {
  StagingFolder running;
  ASSERT_TRUE(running.ClaimNewFolder(workspace_.Windows(kPlaceholder)));
  workspace_.Write(kStandIn + "/data.bin Disk 1", "the running split's");
  MessageRecorder messages;
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "False");
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].prompt.contains(kStandIn + ": File is in use by another program"))
      << messages.boxes[0].prompt.toStdString();
  EXPECT_EQ(workspace_.Read(kStandIn + "/data.bin Disk 1"), QByteArray("the running split's"));
  EXPECT_FALSE(workspace_.Exists(kFolder));
}

TEST_F(NewFolderSplitTest, AStandInAKilledSplitLeftIsClearedButNotThroughALink) {
  // Left by a killed split: part of a set and a temporary.
  workspace_.MakeFolder(kStandIn);
  workspace_.Write(kStandIn + "/data.bin Disk 1", "half");
  workspace_.Write(kStandIn + "/.data.bin.par2.writing", "half");
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "True");
  EXPECT_EQ(Beside(), QStringList({"data Splitted Files", "data.bin"}));
  EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), SetNames(7));

  // A link in its place points at someone else's folder: nothing there is touched.
  ASSERT_TRUE(QDir(workspace_.Native(kFolder)).removeRecursively());
  workspace_.MakeFolder("elsewhere");
  workspace_.Write("elsewhere/data.bin Disk 1", "theirs");
  workspace_.Write("elsewhere/.hidden", "theirs");
  ASSERT_TRUE(QFile::link(workspace_.Native("elsewhere"), workspace_.Native(kStandIn)));
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "True");
  EXPECT_EQ(NamesIn(workspace_.Native("elsewhere")), QStringList({".hidden", "data.bin Disk 1"}));
  EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), SetNames(7));
}

}  // namespace

}  // namespace velto
