/*
 * Checks that WriteRecoverySet places volumes whole through its RecoveryOutputs. WatchedOutputs
 * wraps WholeFileOutputs: on every write or Place, an output first records its final path if that
 * path already exists. It can also start failing writes with ENOSPC after a set count. The one
 * test runs the writer with a large and a small budget, each with and without a failure, and
 * compares the folder's file names before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/recovery/WholeFileOutputs.h"
#include "recovery/RecoverySet.h"
#include "recovery/RecoveryWriter.h"
#include "tests/recovery/RecoveryTestSupport.h"

namespace velto {
namespace {

using recoverytest::PieceFolder;

// The engine's outputs, watched: whether a final name shows up before its
// file is placed, and a write that fails on purpose (a disk that fills).
class WatchedOutputs final : public RecoveryOutputs {
 public:
  // Final paths found existing during a write or Place; the test expects this list to stay empty.
  std::vector<std::string> seenBeforePlaced;
  // Writes allowed before failing. -1 never fails, and 0 fails every write from then on.
  int writesUntilFailure = -1;  // never

  // Creates the real output first and passes on its error. On success it hands back a wrapper that
  // keeps the final path for the checks.
  RecoveryError Create(const std::string& path, std::unique_ptr<RecoveryOutput>& made) override {
    std::unique_ptr<RecoveryOutput> inner;
    if (auto error = real_.Create(path, inner); error.failed()) return error;
    made = std::make_unique<Watched>(*this, path, std::move(inner));
    return {};
  }
  RecoveryError FlushFolder(const std::string& folder) override { return real_.FlushFolder(folder); }

 private:
  class Watched final : public RecoveryOutput {
   public:
    Watched(WatchedOutputs& owner, std::string path, std::unique_ptr<RecoveryOutput> inner)
        : owner_(owner), path_(std::move(path)), inner_(std::move(inner)) {}
    RecoveryError WriteAt(std::uint64_t offset, std::span<const std::byte> bytes) override {
      // A file under the final name before Place means a volume was visible before it was whole.
      if (std::filesystem::exists(path_)) owner_.seenBeforePlaced.push_back(path_);
      // Counts down: with 5, five writes go through, and the sixth and every later write return
      // ENOSPC without reaching the inner output.
      if (owner_.writesUntilFailure == 0) return RecoveryError::FromErrno(path_, ENOSPC);
      if (owner_.writesUntilFailure > 0) --owner_.writesUntilFailure;
      return inner_->WriteAt(offset, bytes);
    }
    RecoveryError Place() override {
      // Checked before the inner Place is called, so only a name that is already present gets
      // recorded.
      if (std::filesystem::exists(path_)) owner_.seenBeforePlaced.push_back(path_);
      return inner_->Place();
    }
    const std::string& temporaryPath() const override { return inner_->temporaryPath(); }

   private:
    WatchedOutputs& owner_;
    std::string path_;
    std::unique_ptr<RecoveryOutput> inner_;
  };
  WholeFileOutputs real_;
};

// File names only, as a set, so the listings before and after compare by name.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// In memory and from the disk (a budget below one slice), and a write that
// fails part way: no volume is seen under its name before it is whole, and
// a failure leaves the folder as it was.
TEST(RecoveryOutputs, VolumesAppearOnlyWholeAndAFailureLeavesNothing) {
  const struct {
    const char* name;
    std::uint64_t budget;
    int writesUntilFailure;
  } rows[] = {{"in memory", 64ull << 20, -1}, {"from the disk", 4096, -1},
              {"failing in memory", 64ull << 20, 5}, {"failing from the disk", 4096, 9}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    PieceFolder folder("data.bin", {70000, 70000, 12345});
    const std::set<std::string> before = NamesIn(folder.path());
    WatchedOutputs outputs;
    outputs.writesUntilFailure = row.writesUntilFailure;
    const RecoveryError error =
        WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 3, outputs, row.budget);
    // gtest builds the streamed message only when the check fails, so .front() is only reached
    // when the list is non-empty.
    EXPECT_TRUE(outputs.seenBeforePlaced.empty()) << outputs.seenBeforePlaced.front();
    std::set<std::string> added;
    for (const std::string& name : NamesIn(folder.path())) {
      // Only names new since the first listing count, so the pieces are ignored.
      if (!before.count(name)) added.insert(name);
    }
    if (row.writesUntilFailure >= 0) {
      // The error must carry the errno of the failed write. *added.begin() below is safe in the
      // same way as .front() above.
      EXPECT_EQ(error.systemError, ENOSPC);
      EXPECT_TRUE(added.empty()) << *added.begin();
    } else {
      ASSERT_FALSE(error.failed()) << error.Describe();
      // One index and three volumes, numbered with one digit each.
      EXPECT_EQ(added, (std::set<std::string>{"data.bin.par2", "data.bin.vol0+1.par2", "data.bin.vol1+1.par2",
                                              "data.bin.vol2+1.par2"}));
    }
  }
}

}  // namespace
}  // namespace velto
