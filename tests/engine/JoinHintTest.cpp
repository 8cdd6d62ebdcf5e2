// A join pointed at the original file right after a split: the box names the
// placeholder to choose, and the original is left as it is.

#include <gtest/gtest.h>

#include "engine/join/JoinHint.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;
using namespace velto::enginetest;

namespace {

TEST(JoinHint, TheOriginalFilePointsToItsSplittedFilesFolder) {
  Workspace work;
  const QByteArray data = Pattern(2500);
  work.Write("big300.bin", data);
  {
    MessageRecorder quiet;
    ASSERT_EQ(Shown(SplitFile(work.Native("big300.bin"), 1000)), "True");
  }
  MessageRecorder recorder;
  EXPECT_FALSE(Shown(JoinFile(work.Native("big300.bin"))));
  EXPECT_EQ(recorder.boxes,
            Boxes(JoinFailedWith("big300.bin Disk 1: No such file or directory. The pieces of big300.bin are in "
                                 "big300 Splitted Files; choose big300 Splitted Files/big300.bin to join them."),
                  vbExclamation));
  EXPECT_EQ(work.Read("big300.bin"), data);
}

TEST(JoinHint, NothingWhenNoSetLiesBesideOrThePiecesAreThere) {
  Workspace work;
  work.Write("lone.bin", "x");
  EXPECT_EQ(JoinHintFor(work.Native("lone.bin")), "");
  // Another file's set of the same base name is not this file's.
  work.MakeFolder("big300 Splitted Files");
  work.Write("big300 Splitted Files/big300.iso Disk 1", "x");
  work.Write("big300.bin", "x");
  EXPECT_EQ(JoinHintFor(work.Native("big300.bin")), "");
  // Pieces beside the named file: the join has its Disk 1.
  work.Write("big300 Splitted Files/big300.bin Disk 1", "x");
  work.Write("big300.bin Disk 1", "x");
  EXPECT_EQ(JoinHintFor(work.Native("big300.bin")), "");
}

}  // namespace
