// Loading a recovery set: from files and from memory alike, stopping on
// request, and the lengths it claims checked against the pieces there.

#include <gtest/gtest.h>

#include "recovery/RecoverySet.h"
#include "tests/recovery/RecoveryTestSupport.h"

namespace velto {
namespace {

using recoverytest::PieceFolder;

// Each test gets a fresh temporary folder with three pieces and runs the stock par2 over them in
// SetUp; RunPar2 gives -1 when par2 cannot be started, so the assertion ends the test there.
class RecoverySetLoadTest : public ::testing::Test {
 protected:
  // Three pieces of 4096, 4096 and 1000 bytes, and the stock tool's set over them.
  void SetUp() override {
    // -s4096 makes slices of 4096 bytes, so the pieces fill three slices, and -r40 asks for forty
    // percent recovery; the tests below expect that to come out as one recovery slice, in
    // set.vol0+1.par2.
    std::vector<std::string> args = {"create", "-q", "-s4096", "-r40", "set.par2"};
    for (const std::string& name : folder_.PieceNames()) args.push_back(name);
    ASSERT_EQ(recoverytest::RunPar2(folder_.path(), args), 0);
  }
  // Members are built before SetUp runs, so the pieces exist by the time par2 is called.
  PieceFolder folder_{"set", {4096, 4096, 1000}};
};

TEST_F(RecoverySetLoadTest, VolumesHeldInMemoryLoadAsTheirFilesDo) {
  RecoverySet fromFiles;
  ASSERT_FALSE(RecoverySet::Load(folder_.path(), "set", fromFiles).failed());
  std::vector<std::vector<std::byte>> bytes;
  std::vector<MemoryVolume> volumes;
  for (const std::string& name : {std::string("set.par2"), std::string("set.vol0+1.par2")}) {
    bytes.push_back(recoverytest::ReadBytes(folder_.File(name)));
  }
  volumes.emplace_back("set.par2", bytes[0]);
  volumes.emplace_back("set.vol0+1.par2", bytes[1]);
  RecoverySet fromMemory;
  ASSERT_FALSE(RecoverySet::LoadVolumes(folder_.path(), volumes, fromMemory).failed());
  // Files are compared by position, so both loads must list them in the same order.
  ASSERT_EQ(fromMemory.Files().size(), fromFiles.Files().size());
  for (std::size_t f = 0; f < fromFiles.Files().size(); ++f) {
    EXPECT_EQ(fromMemory.Files()[f].name, fromFiles.Files()[f].name);
    EXPECT_EQ(fromMemory.Files()[f].length, fromFiles.Files()[f].length);
  }
  EXPECT_EQ(fromMemory.SliceSize(), 4096u);
  EXPECT_EQ(fromMemory.RecoverySliceCount(), 1u);
}

// The index's packets, read a thousand times over, add no files: the set still lists three.
TEST_F(RecoverySetLoadTest, AVolumeRepeatingTheIndexAThousandTimesLoadsTheSameSet) {
  const std::vector<std::byte> index = recoverytest::ReadBytes(folder_.File("set.par2"));
  std::vector<std::byte> repeated;
  for (int i = 0; i < 1000; ++i) repeated.insert(repeated.end(), index.begin(), index.end());
  recoverytest::WriteBytes(folder_.File("set.vol9+1.par2"), repeated);
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder_.path(), "set", set).failed());
  EXPECT_EQ(set.Files().size(), 3u);
}

TEST_F(RecoverySetLoadTest, AStopAskedForEndsTheLoadAsStopped) {
  RecoverySet set;
  // The callback asks for a stop at once; the error must be marked stopped, not merely failed.
  const RecoveryError error = RecoverySet::Load(folder_.path(), "set", set, [] { return true; });
  EXPECT_TRUE(error.stopped()) << error.Describe();
}

TEST_F(RecoverySetLoadTest, AFileLongerThanEveryPieceThereIsRefusedByName) {
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder_.path(), "set", set).failed());
  struct Row {
    const char* name;
    std::vector<std::uint64_t> pieces;
    bool refused;
  };
  // The set records a file of 4096 bytes, so the check passes while any present piece is at least
  // that long; losing one 4096-byte piece is fine, but leaving only the 1000-byte piece, or none,
  // is refused.
  for (const Row& row : {Row{"all there", {4096, 4096, 1000}, false}, Row{"one lost", {4096, 1000}, false},
                         Row{"only the short one", {1000}, true}, Row{"none", {}, true}}) {
    SCOPED_TRACE(row.name);
    const RecoveryError error = set.CheckAgainstPieces(row.pieces, "set.par2");
    EXPECT_EQ(error.failed(), row.refused) << error.Describe();
    if (row.refused) {
      EXPECT_NE(error.reason.find(" as 4096 bytes, longer than any piece beside it."), std::string::npos) << error.reason;
    }
  }
}

}  // namespace
}  // namespace velto
