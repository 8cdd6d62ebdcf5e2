// Work files that stopped joins left never pile up nor block a join: the
// next join removes them, but never one a running join still holds.

#include <gtest/gtest.h>

#include "engine/base/PieceFiles.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/UniqueHandle.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

TEST(JoinLeftoversTest, HundredLeftoversAreRemovedButAHeldOneStays) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QByteArray source = Pattern(1000);
  workspace.Write("data.bin", source);
  {
    MessageRecorder messages;
    ASSERT_EQ(Shown(SplitFile(workspace.Windows("data.bin"), 300)), "True");
  }
  const auto leftover = [](int k) {
    return kPlaceholder + QStringLiteral(".joining") + (k > 1 ? QString::number(k) : QString());
  };
  for (int k = 1; k <= 100; ++k) workspace.Write(leftover(k), "stopped join");
  // A join that runs holds its work file.
  const UniqueHandle running(OpenPieceMode(workspace.Windows(leftover(7))));
  ASSERT_TRUE(running.valid());

  MessageRecorder messages;
  EXPECT_TRUE(Shown(JoinFile(workspace.Windows(kPlaceholder))));
  EXPECT_EQ(workspace.Read(kPlaceholder), source);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(workspace.Exists(leftover(k)), k == 7) << k;
}

}  // namespace
