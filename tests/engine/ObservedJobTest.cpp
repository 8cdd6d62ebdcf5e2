// Splits and joins watched by an observer: the progress they report, a cancel
// part way, and flushes that fail.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QFile>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/base/JobObserver.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/FileApi.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;



// Records every report, and asks to stop once `cancelAfter` have come.
class Watcher : public JobObserver {
 public:
  explicit Watcher(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}
  void Progress(const JobProgress& progress) override { reports.push_back(progress); }
  bool CancelRequested() const override {
    ++polls;
    return cancelAfter_ >= 0 && static_cast<int>(reports.size()) >= cancelAfter_;
  }
  std::vector<JobProgress> reports;
  mutable int polls = 0;

 private:
  int cancelAfter_;
};

// Makes the flushes from the `first`-th on fail, as a failing disk would.
class FailingFlushes {
 public:
  explicit FailingFlushes(int first) {
    previous_ = SetFlushFault([this, first](HANDLE) {
      return ++count_ >= first ? ERROR_GEN_FAILURE : ERROR_SUCCESS;
    });
  }
  ~FailingFlushes() { SetFlushFault(std::move(previous_)); }

 private:
  std::atomic<int> count_ = 0;
  FlushFault previous_;
};

class ObservedJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    handlesBefore_ = OpenFileHandleCount();
  }
  void TearDown() override { EXPECT_EQ(OpenFileHandleCount(), handlesBefore_); }

  // A split of `source` into pieces of 1000 bytes, joined back once, so that
  // the placeholder holds the whole file.
  QByteArray SplitAndJoinedBefore(qsizetype size) {
    const QByteArray source = Pattern(size);
    workspace_.Write("data.bin", source);
    MessageRecorder quiet;
    EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 1000)), "True");
    EXPECT_TRUE(Shown(JoinFile(workspace_.Windows(kPlaceholder))));
    return source;
  }

  Workspace workspace_;
  MessageRecorder messages_;
  std::size_t handlesBefore_ = 0;
};

TEST_F(ObservedJobTest, SplitReportsEveryChunkWithItsDisk) {
  const QByteArray source = Pattern(2500);
  workspace_.Write("data.bin", source);
  Watcher watcher;

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 1000, watcher)), "True");

  ASSERT_EQ(watcher.reports.size(), 3u);
  const int disks[] = {1, 2, 3};
  const std::int64_t done[] = {1000, 2000, 2500};
  for (std::size_t i = 0; i < 3; ++i) {
    const JobProgress& p = watcher.reports[i];
    EXPECT_EQ(p.kind, JobProgress::Kind::Split);
    EXPECT_EQ(p.fileName, "data.bin");
    EXPECT_EQ(p.disk, disks[i]);
    EXPECT_EQ(p.diskCount, 3);
    EXPECT_EQ(p.bytesDone, done[i]);
    EXPECT_EQ(p.bytesTotal, 2500);
  }
}

// With the split's checksum list the join knows how many disks there are;
// without it, not.
TEST_F(ObservedJobTest, JoinReportsEveryChunkWithTheDiskCountWhenListed) {
  const QByteArray source = SplitAndJoinedBefore(2500);
  for (const bool listed : {true, false}) {
    SCOPED_TRACE(listed ? "with the checksum list" : "without a list");
    if (!listed) {
      ASSERT_TRUE(QFile::remove(workspace_.Native(kPlaceholder + ".sha256")));
    }
    Watcher watcher;

    EXPECT_TRUE(Shown(JoinFile(workspace_.Windows(kPlaceholder), watcher)));

    ASSERT_EQ(watcher.reports.size(), 3u);
    const JobProgress& last = watcher.reports.back();
    EXPECT_EQ(last.kind, JobProgress::Kind::Join);
    EXPECT_EQ(last.fileName, "data.bin");
    EXPECT_EQ(last.disk, 3);
    EXPECT_EQ(last.diskCount, listed ? 3 : 0);
    EXPECT_EQ(last.bytesDone, 2500);
    EXPECT_EQ(last.bytesTotal, 2500);
    EXPECT_EQ(workspace_.Read(kPlaceholder), source);
  }
}

// A cancel takes back everything this split made: its pieces, and the
// placeholder and folder when it made them. What an earlier split left is
// replaced only by a split that completes.
TEST_F(ObservedJobTest, CancelledSplitKeepsNothingItMade) {
  for (const bool earlierSplit : {false, true}) {
    SCOPED_TRACE(earlierSplit ? "into the folder of an earlier split" : "into a new folder");
    Workspace workspace;
    ASSERT_TRUE(workspace.valid());
    const QByteArray source = Pattern(5000);
    workspace.Write("data.bin", source);
    if (earlierSplit) {
      workspace.MakeFolder(kFolder);
      workspace.Write(kPlaceholder, "rebuilt earlier");
    }
    const auto before = workspace.Snapshot();
    MessageRecorder messages;
    Watcher watcher(2);  // during piece 3

    EXPECT_EQ(Shown(SplitFile(workspace.Windows("data.bin"), 1000, watcher)), "False");

    EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation));
    EXPECT_EQ(workspace.Snapshot(), before);
  }
}

TEST_F(ObservedJobTest, CancelledJoinLeavesTheTargetAndThePiecesAsTheyWere) {
  SplitAndJoinedBefore(5000);
  workspace_.Write(kPlaceholder, "old target");
  const auto before = workspace_.Snapshot();
  Watcher watcher(2);

  EXPECT_FALSE(Shown(JoinFile(workspace_.Windows(kPlaceholder), watcher)));

  EXPECT_EQ(messages_.boxes.back(), Boxes(kJoinCancelled, vbInformation).front());
  EXPECT_EQ(workspace_.Snapshot(), before);
}

// The copying stops at the chunk where the cancel is seen: nothing is
// written after it.
TEST_F(ObservedJobTest, CancelIsSeenBeforeTheFirstWrite) {
  workspace_.Write("data.bin", Pattern(3000));
  Watcher watcher(0);
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 1000, watcher)), "False");
  EXPECT_TRUE(watcher.reports.empty());
  EXPECT_EQ(watcher.polls, 1);
  EXPECT_FALSE(workspace_.Exists(kFolder));
}

struct FlushCase {
  const char* name;
  int failingFlush;  // the first flush that fails, counting from 1
};

// Names the row in test listings.
void PrintTo(const FlushCase& row, std::ostream* out) { *out << row.name; }

class FailedFlushTest : public ObservedJobTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(FailedFlushTest, SplitWarnsAndTakesBackItsPieces) {
  const QByteArray source = Pattern(5000);
  workspace_.Write("data.bin", source);
  FailingFlushes failing(GetParam().failingFlush);

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 1000)), "False");

  // Flushes run side by side, so the piece named is the failing one or a later one.
  ASSERT_EQ(messages_.boxes.size(), 1u);
  const QRegularExpressionMatch named =
      QRegularExpression(QRegularExpression::escape(SplitFailedWith("data.bin Disk ")) + "([1-5]): Input/output error\\.")
          .match(messages_.boxes[0].prompt);
  ASSERT_TRUE(named.hasMatch()) << messages_.boxes[0].prompt.toStdString();
  EXPECT_GE(named.captured(1).toInt(), GetParam().failingFlush);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(workspace_.Exists(Piece(k))) << k;
  EXPECT_EQ(workspace_.Read("data.bin"), source);
}

INSTANTIATE_TEST_SUITE_P(Flushes, FailedFlushTest,
                         ::testing::Values(FlushCase{"First", 1}, FlushCase{"Third", 3}, FlushCase{"Last", 5}),
                         [](const ::testing::TestParamInfo<FlushCase>& info) { return std::string(info.param.name); });

// The join flushes while it copies, on a thread of its own, and once more at
// the end on its own thread: a failure of either leaves the target as it was.
TEST_F(ObservedJobTest, JoinWithAFailedFlushWarnsAndLeavesTheTarget) {
  SplitAndJoinedBefore(5000);
  workspace_.Write(kPlaceholder, "old target");
  const auto before = workspace_.Snapshot();
  const std::thread::id jobThread = std::this_thread::get_id();
  for (const bool onTheJobsThread : {false, true}) {
    SCOPED_TRACE(onTheJobsThread ? "the last flush" : "the flushes while copying");
    messages_.boxes.clear();
    const FlushFault previous = SetFlushFault([&](HANDLE) {
      return (std::this_thread::get_id() == jobThread) == onTheJobsThread ? ERROR_GEN_FAILURE : ERROR_SUCCESS;
    });

    EXPECT_FALSE(Shown(JoinFile(workspace_.Windows(kPlaceholder))));

    SetFlushFault(previous);
    EXPECT_EQ(messages_.boxes, Boxes(JoinFailedWith("data.bin: Input/output error."), vbExclamation));
    EXPECT_EQ(workspace_.Snapshot(), before);
  }
}

}  // namespace
