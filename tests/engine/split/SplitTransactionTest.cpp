// A split over an earlier set is a transaction: stopped before its swap it
// leaves the earlier set byte for byte; completed it leaves the new set only;
// a swap cut short at any step is finished by the next job.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <functional>

#include "engine/base/JobObserver.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/split/SetSwap.h"
#include "engine/split/StagingFolder.h"
#include "platform/files/UniqueHandle.h"
#include "engine/base/PieceFiles.h"
#include "tests/engine/EngineTestSupport.h"

namespace velto {

namespace {

using namespace enginetest;

const QByteArray kEarlier = Pattern(2000, 7);  // 7 pieces of 300 bytes
const QByteArray kNewer = Pattern(1000, 8);    // 4 pieces

class SplitTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    workspace_.Write("data.bin", kEarlier);
    ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "True");
  }
  QString Placeholder() const { return workspace_.Windows(kPlaceholder); }
  // Every file but the source, which the tests rewrite, with its bytes.
  std::vector<std::pair<QString, QByteArray>> SetSnapshot() const {
    auto files = workspace_.Snapshot();
    std::erase_if(files, [](const auto& file) { return file.first == "data.bin"; });
    return files;
  }
  // The set joins back to `bytes`.
  void ExpectJoinsTo(const QByteArray& bytes) {
    MessageRecorder messages;
    ASSERT_TRUE(Shown(JoinFile(Placeholder())));
    EXPECT_EQ(workspace_.Read(kPlaceholder), bytes);
  }

  MessageRecorder boxes_;
  Workspace workspace_;
};

// Cancels at the n-th report of progress.
class CancelAt final : public JobObserver {
 public:
  explicit CancelAt(int reports) : left_(reports) {}
  void Progress(const JobProgress&) override { --left_; }
  bool CancelRequested() const override { return left_ <= 0; }

 private:
  int left_;
};

TEST_F(SplitTransactionTest, CancelledAnywhereLeavesTheEarlierSetAsItWas) {
  const auto before = SetSnapshot();
  workspace_.Write("data.bin", kNewer);
  for (const int reports : {0, 1, 2, 3, 4}) {
    MessageRecorder messages;
    CancelAt cancel(reports);
    EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, cancel)), "False") << reports;
    EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation)) << reports;
    EXPECT_EQ(SetSnapshot(), before) << reports;
  }
  ExpectJoinsTo(kEarlier);
}

TEST_F(SplitTransactionTest, AFailedResplitLeavesTheEarlierSetAsItWas) {
  const auto before = SetSnapshot();
  // The disk fills part way through the first new piece.
  workspace_.Write("data.bin", kNewer);
  const std::optional<Recorded> recorded =
      RunRecordedInChild(FileSizeLimit(250), [&] { return Shown(SplitFile(workspace_.Windows("data.bin"), 300)); });
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->result, "False");
  EXPECT_EQ(SetSnapshot(), before);
  ExpectJoinsTo(kEarlier);
}

// A read-only piece, or one another program holds, would stop the swap half
// done: the split fails while nothing has moved.
TEST_F(SplitTransactionTest, AnEarlierPieceThatCannotBeReplacedStopsTheSplitBeforeTheSwap) {
  struct Row {
    const char* name;
    std::function<void(std::vector<UniqueHandle>&)> arrange;
    QString reason;
  };
  const Row rows[] = {
      {"ReadOnly", [&](auto&) { workspace_.MakeReadOnly(Piece(6)); },
       "data.bin Disk 6: File is read-only."},
      {"Held",
       [&](auto& held) {
         QFile(workspace_.Native(Piece(6))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
         held.emplace_back(OpenPieceMode(workspace_.Windows(Piece(4)))); },
       "data.bin Disk 4: File is in use by another program. Close the program that uses it and try again."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<UniqueHandle> held;
    workspace_.Write("data.bin", kEarlier);
    row.arrange(held);
    const auto before = SetSnapshot();
    workspace_.Write("data.bin", kNewer);
    MessageRecorder messages;
    EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "");
    EXPECT_EQ(messages.boxes, Boxes(SplitFailedWith(row.reason), vbExclamation));
    EXPECT_EQ(SetSnapshot(), before);
  }
}

// Cancels once every byte is written: the swap is what is left.
class CancelOnceWritten final : public JobObserver {
 public:
  void Progress(const JobProgress& progress) override { written_ = progress.bytesDone >= progress.bytesTotal; }
  bool CancelRequested() const override { return written_; }

 private:
  bool written_ = false;
};

// A join of the earlier set holds its placeholder; the swap waits for it,
// and a cancel meanwhile ends the wait at once and keeps the earlier set.
TEST_F(SplitTransactionTest, ACancelWhileTheSwapWaitsForAJoinKeepsTheEarlierSet) {
  const auto before = SetSnapshot();
  workspace_.Write("data.bin", kNewer);
  const UniqueHandle join(OpenTargetToReplace(Placeholder()));
  ASSERT_TRUE(join.valid());
  MessageRecorder messages;
  CancelOnceWritten cancel;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, cancel)), "False");
  EXPECT_LT(clock.elapsed(), 2500);
  EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation));
  EXPECT_EQ(SetSnapshot(), before);
}

TEST_F(SplitTransactionTest, ACompletedShorterResplitLeavesOnlyTheNewSet) {
  workspace_.Write("data.bin", kNewer);
  {
    MessageRecorder messages;
    JobObserver nobody;
    ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, nobody, 2)), "True");
  }
  workspace_.Write("data.bin", kNewer);
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "True");
  EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), SetNames(4));
  ExpectJoinsTo(kNewer);
}

// A swap stopped before step k, as by a kill; the join that comes next
// finishes it and joins the new set.
TEST_F(SplitTransactionTest, ASwapCutShortAtAnyStepIsFinishedByTheNextJoin) {
  Workspace newer;
  newer.Write("data.bin", kNewer);
  ASSERT_EQ(Shown(SplitFile(newer.Windows("data.bin"), 300)), "True");
  {
    // The earlier set with recovery files, which the new one has none of.
    JobObserver nobody;
    ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300, nobody, 2)), "True");
  }
  const auto earlier = workspace_.Snapshot();
  int steps = 0;
  for (int stop = 0; stop == 0 || stop <= steps; ++stop) {
    SCOPED_TRACE(stop);
    {
      StagingFolder staging;
      ASSERT_TRUE(staging.Claim(Placeholder()).empty());
      for (const QString& name : SetNames(4)) {
        if (name != "data.bin") {
          ASSERT_TRUE(QFile::copy(newer.Native(kFolder + "/" + name),
                                  workspace_.Native(kFolder + "/.data.bin.staged/" + name)));
        }
      }
      SetSwap swap(Placeholder());
      ASSERT_TRUE(swap.Prepare(staging, 4, false, [](int piece) { return piece < 4 ? 300 : 100; }).empty());
      ASSERT_TRUE(swap.Commit().empty());
      EXPECT_TRUE(swap.Finish([&](int step) {
                        steps = std::max(steps, step + 1);
                        return step < stop;
                      })
                      .empty());
    }
    // No earlier recovery file is ever left beside a piece already new:
    // another tool would "repair" it back into the earlier set's.
    bool earlierRecoveryLeft = false;
    bool newPieceIn = false;
    for (const auto& [name, bytes] : workspace_.Snapshot()) {
      earlierRecoveryLeft |= name.endsWith(".par2");
      const auto was = std::find_if(earlier.begin(), earlier.end(), [&](const auto& e) { return e.first == name; });
      newPieceIn |= name.contains(" Disk ") && !name.contains(".staged") && (was == earlier.end() || was->second != bytes);
    }
    EXPECT_FALSE(earlierRecoveryLeft && newPieceIn);
    ExpectJoinsTo(kNewer);
    EXPECT_EQ(NamesIn(workspace_.Native(kFolder)), SetNames(4));
    // Back to the earlier set for the next stop.
    for (const QString& name : NamesIn(workspace_.Native(kFolder))) QFile::remove(workspace_.Native(kFolder + "/" + name));
    for (const auto& [name, bytes] : earlier) {
      if (name.startsWith(kFolder + "/")) workspace_.Write(name, bytes);
    }
  }
  EXPECT_GE(steps, 13);  // 5 moves, 3 pieces and 3 recovery files removed, the staging folder, the journal
}

TEST_F(SplitTransactionTest, AStagingFolderAStoppedSplitLeftIsClearedByTheNextJoin) {
  workspace_.MakeFolder(kFolder + "/.data.bin.staged");
  workspace_.Write(kFolder + "/.data.bin.staged/data.bin Disk 1", "half");
  ExpectJoinsTo(kEarlier);
  EXPECT_FALSE(workspace_.Exists(kFolder + "/.data.bin.staged"));
}

TEST_F(SplitTransactionTest, AStagingFolderASplitHoldsIsNotTaken) {
  StagingFolder running;
  ASSERT_TRUE(running.Claim(Placeholder()).empty());
  workspace_.Write(kFolder + "/.data.bin.staged/data.bin Disk 1", "the running split's");
  workspace_.Write("data.bin", kNewer);
  MessageRecorder messages;
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 300)), "False");
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_TRUE(messages.boxes[0].prompt.contains(".data.bin.staged: File is in use by another program"))
      << messages.boxes[0].prompt.toStdString();
  // What the running split staged is its own: the refused one clears nothing.
  EXPECT_EQ(workspace_.Read(kFolder + "/.data.bin.staged/data.bin Disk 1"), QByteArray("the running split's"));
  ExpectJoinsTo(kEarlier);
}

}  // namespace

}  // namespace velto
