#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "recovery/RecoverySet.h"
#include "recovery/RecoveryWriter.h"
#include "recovery/SetDescription.h"
#include "tests/recovery/RecoveryTestSupport.h"

namespace velto {
namespace {

using recoverytest::Exists;
using recoverytest::Outputs;
using recoverytest::PieceFolder;
using recoverytest::ReadBytes;
using recoverytest::WriteBytes;

// Four full pieces of an odd size (slices padded to 4100) and a short,
// odd-sized last one.
const std::vector<std::uint64_t> kSizes = {4097, 4097, 4097, 4097, 1001};

std::map<std::size_t, std::vector<std::byte>> RebuildAll(const RecoverySet& set,
                                                         const RecoverySet::Assessment& a,
                                                         RecoveryError& error,
                                                         std::uint64_t budget = 64ull << 20) {
  std::map<std::size_t, std::vector<std::byte>> rebuilt;
  error = set.Rebuild(
      a, a.badFiles,
      [&](std::size_t file, std::uint64_t offset, std::span<const std::byte> bytes) {
        auto& out = rebuilt[file];
        if (out.size() < offset + bytes.size()) out.resize(offset + bytes.size());
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
        return RecoveryError{};
      },
      budget);
  return rebuilt;
}

// `folder`'s set with `recovery` volumes, loaded and assessed once the
// pieces `lost` are gone.
void LoadWithout(const PieceFolder& folder, std::size_t recovery, std::initializer_list<std::size_t> lost,
                 RecoverySet& set, RecoverySet::Assessment& a) {
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), recovery, Outputs()).failed());
  for (const std::size_t piece : lost) std::filesystem::remove(folder.PiecePath(piece));
  ASSERT_FALSE(RecoverySet::Load(folder.path(), "data.bin", set).failed());
  ASSERT_FALSE(set.Assess(a).failed());
}

TEST(RecoveryEncoding, SmallSetMatchesTheHandComputedSlices) {
  PieceFolder folder("t", {});
  WriteBytes(folder.File("t Disk 1"), {std::byte{1}, std::byte{0}, std::byte{0}, std::byte{0}});
  WriteBytes(folder.File("t Disk 2"), {std::byte{0}, std::byte{1}, std::byte{3}});
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "t", {"t Disk 1", "t Disk 2"}, 2, Outputs()).failed());
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), "t", set).failed());
  ASSERT_EQ(set.SliceSize(), 4u);
  ASSERT_EQ(set.RecoverySliceCount(), 2u);
  // Words: A = [0x0001, 0], B = [0x0100, 0x0003] (padded). Exponent 0 adds
  // them; exponent 1 weighs them by their constants, 2 and 4 in slice order.
  const auto data = [&](const std::string& name) {
    const auto bytes = ReadBytes(folder.File(name));
    return std::vector<std::byte>(bytes.begin() + 68, bytes.begin() + 72);
  };
  const auto b = [](unsigned v) { return static_cast<std::byte>(v); };
  EXPECT_EQ(data("t.vol0+1.par2"), (std::vector<std::byte>{b(0x01), b(0x01), b(0x03), b(0x00)}));
  const bool aFirst = set.FileIndex("t Disk 1") == 0;
  // A first: 2*1 ^ 4*0x100 = 0x0402, 4*3 = 0x0C; else 4*1 ^ 2*0x100, 2*3.
  const std::vector<std::byte> expected = aFirst
                                              ? std::vector<std::byte>{b(0x02), b(0x04), b(0x0c), b(0)}
                                              : std::vector<std::byte>{b(0x04), b(0x02), b(0x06), b(0)};
  EXPECT_EQ(data("t.vol1+1.par2"), expected);
}

struct LossCase {
  const char* name;
  std::size_t recovery;
  std::vector<std::size_t> lost;  // piece indices
  bool damageInstead;             // flip a byte rather than delete
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class RebuildPositions : public ::testing::TestWithParam<LossCase> {};

TEST_P(RebuildPositions, LostPiecesComeBackByteForByte) {
  const LossCase& c = GetParam();
  PieceFolder folder("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(folder.path(), folder.setName(), folder.PieceNames(), c.recovery, Outputs()).failed());
  for (std::size_t piece : c.lost) {
    if (c.damageInstead) {
      auto bytes = folder.Original(piece);
      bytes[bytes.size() / 2] ^= std::byte{0x40};
      WriteBytes(folder.PiecePath(piece), bytes);
    } else {
      std::filesystem::remove(folder.PiecePath(piece));
    }
  }
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), folder.setName(), set).failed());
  RecoverySet::Assessment a;
  ASSERT_FALSE(set.Assess(a).failed());
  ASSERT_EQ(a.badFiles.size(), c.lost.size());
  EXPECT_TRUE(a.CanRebuild());
  for (std::size_t piece : c.lost) {
    const std::size_t file = set.FileIndex(folder.PieceName(piece));
    EXPECT_EQ(a.conditions[file], c.damageInstead ? RecoverySet::Condition::Damaged
                                                  : RecoverySet::Condition::Missing);
  }
  // Once with room for everything, once in stripes of 4 KiB.
  for (const std::uint64_t budget : {64ull << 20, 1ull}) {
    RecoveryError error;
    const auto rebuilt = RebuildAll(set, a, error, budget);
    ASSERT_FALSE(error.failed()) << error.Describe();
    for (std::size_t piece : c.lost) {
      const auto it = rebuilt.find(set.FileIndex(folder.PieceName(piece)));
      ASSERT_NE(it, rebuilt.end());
      EXPECT_EQ(it->second, folder.Original(piece)) << "piece " << piece << ", budget " << budget;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RebuildPositions,
    ::testing::Values(LossCase{"First", 1, {0}, false}, LossCase{"Middle", 1, {2}, false},
                      LossCase{"ShortLast", 1, {4}, false}, LossCase{"DamagedMiddle", 1, {1}, true},
                      LossCase{"FirstAndShortLast", 2, {0, 4}, false},
                      LossCase{"FourOfFive", 4, {0, 1, 3, 4}, false},
                      LossCase{"AllWithSpareVolumes", 6, {0, 1, 2, 3, 4}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// More pieces than one group of inputs takes, and enough lost ones that two
// threads share the sums: groups of sixteen and a short last group, pieces
// of an odd size and a shorter last one, in one stripe and in many.
TEST(RecoverySet, ManyLostPiecesOfALargeSetComeBackByteForByte) {
  std::vector<std::uint64_t> sizes(37, 3001);
  sizes.back() = 777;
  PieceFolder folder("data.bin", sizes);
  const std::vector<std::size_t> lost = {0, 5, 16, 17, 21, 30, 33, 35, 36};
  ASSERT_FALSE(WriteRecoverySet(folder.path(), folder.setName(), folder.PieceNames(), lost.size(), Outputs()).failed());
  for (const std::size_t piece : lost) std::filesystem::remove(folder.PiecePath(piece));
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), folder.setName(), set).failed());
  RecoverySet::Assessment a;
  ASSERT_FALSE(set.Assess(a).failed());
  ASSERT_TRUE(a.CanRebuild());
  for (const std::uint64_t budget : {64ull << 20, 1ull}) {
    RecoveryError error;
    const auto rebuilt = RebuildAll(set, a, error, budget);
    ASSERT_FALSE(error.failed()) << error.Describe();
    for (const std::size_t piece : lost) {
      const auto it = rebuilt.find(set.FileIndex(folder.PieceName(piece)));
      ASSERT_NE(it, rebuilt.end());
      EXPECT_EQ(it->second, folder.Original(piece)) << "piece " << piece << ", budget " << budget;
    }
  }
}

struct WriterCase {
  const char* name;
  std::vector<std::uint64_t> sizes;
};

class WriterPaths : public ::testing::TestWithParam<WriterCase> {};

// The pieces read from the folder (sixteen side by side, on two threads when
// the memory allows, or stripe by stripe from the disk; all at once or in
// ranges) give the very files that streaming them through one plain MD5
// gives.
TEST_P(WriterPaths, ReadingThePiecesWritesWhatStreamingThemWrites) {
  const std::vector<std::uint64_t>& sizes = GetParam().sizes;
  PieceFolder streamed("data.bin", sizes);
  std::vector<RecoveryPiece> pieces;
  for (std::size_t i = 0; i < streamed.size(); ++i) pieces.push_back({streamed.PieceName(i), sizes[i]});
  RecoveryWriter writer(streamed.path(), "data.bin", pieces, 3);
  EXPECT_TRUE(writer.EncodesWhileFed());
  for (std::size_t i = 0; i < streamed.size(); ++i) {
    const auto& bytes = streamed.Original(i);
    ASSERT_FALSE(writer.SetHead(i, std::span(bytes).first(RecoveryWriter::HeadBytes(bytes.size()))).failed());
  }
  for (std::size_t i = 0; i < streamed.size(); ++i) {
    const auto& bytes = streamed.Original(i);
    for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 % 1021 + 1) {
      const std::size_t n = std::min(step, bytes.size() - at);
      ASSERT_FALSE(writer.Feed(i, at, std::span(bytes).subspan(at, n)).failed());
      step = n;
    }
  }
  ASSERT_FALSE(writer.Finish(Outputs()).failed());

  const std::uint64_t slices = 3 * writer.SliceSize();
  // In memory on two threads, in memory on one, from the disk in the widest
  // stripes the budget gives, and in the narrowest.
  for (const std::uint64_t budget : {kRecoveryMemoryBudget, slices + slices / 2, slices - 1, std::uint64_t{1}}) {
    SCOPED_TRACE(budget);
    PieceFolder read("data.bin", sizes);
    ASSERT_FALSE(WriteRecoverySet(read.path(), "data.bin", read.PieceNames(), 3, Outputs(), budget).failed());
    for (const std::string& name : writer.OutputNames()) {
      EXPECT_EQ(ReadBytes(read.File(name)), ReadBytes(streamed.File(name))) << name;
    }
  }

  // In ranges, as a split hands its pieces over, here in reverse order; a
  // tap on the reading sees every piece's bytes in order.
  for (const std::uint64_t budget : {kRecoveryMemoryBudget, std::uint64_t{1}}) {
    SCOPED_TRACE(budget);
    PieceFolder ranged("data.bin", sizes);
    RecoveryWriter rangeWriter(ranged.path(), "data.bin", pieces, 3, budget);
    for (std::size_t i = 0; i < ranged.size(); ++i) {
      const auto& bytes = ranged.Original(i);
      rangeWriter.SetHeadHash(i, par2::Md5Of(std::span(bytes).first(RecoveryWriter::HeadBytes(bytes.size()))));
    }
    struct Collect : PieceTap {
      std::map<std::size_t, std::vector<std::byte>> seen;
      std::set<std::size_t> ended;
      void Bytes(std::size_t piece, std::span<const std::byte> bytes) override {
        EXPECT_FALSE(ended.count(piece));
        seen[piece].insert(seen[piece].end(), bytes.begin(), bytes.end());
      }
      void End(std::size_t piece) override { ended.insert(piece); }
    } tap;
    for (std::size_t end = ranged.size(); end > 0;) {
      const std::size_t first = end > 7 ? end - 7 : 0;
      ASSERT_FALSE(rangeWriter.ReadPieces(first, end - first, {}, &tap).failed());
      end = first;
    }
    ASSERT_FALSE(rangeWriter.Finish(Outputs()).failed());
    for (const std::string& name : writer.OutputNames()) {
      EXPECT_EQ(ReadBytes(ranged.File(name)), ReadBytes(streamed.File(name))) << name;
    }
    ASSERT_EQ(tap.ended.size(), ranged.size());
    for (std::size_t i = 0; i < ranged.size(); ++i) EXPECT_EQ(tap.seen[i], ranged.Original(i)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WriterPaths,
    ::testing::Values(WriterCase{"FewerPiecesThanLanes", kSizes},
                      // Three groups of eight lanes, the last part-filled; pieces
                      // longer than a read chunk, and a last one shorter than a head.
                      WriterCase{"SeveralGroups", [] {
                                   std::vector<std::uint64_t> sizes(18, 70001);
                                   sizes.push_back(333);
                                   return sizes;
                                 }()},
                      // Groups of pieces taken by each worker, the last
                      // part-filled, pieces of odd lengths.
                      WriterCase{"ManyGroups", std::vector<std::uint64_t>(70, 5001)},
                      // Lanes ending in the middle of a column, at a column's
                      // end, one byte past it, all in the same chunks.
                      WriterCase{"UnevenLengths", {150001, 99999, 150000, 8193, 81921, 16385, 24576, 3}},
                      // Stripes wider than the columns the groups are added in.
                      WriterCase{"WideStripes", std::vector<std::uint64_t>(40, 200001)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryWriter, ReportsEveryByteReadAndStopsWhenTold) {
  const std::vector<std::uint64_t> sizes(12, 50000);
  for (const std::uint64_t budget : {kRecoveryMemoryBudget, std::uint64_t{1}}) {
    SCOPED_TRACE(budget);
    PieceFolder folder("data.bin", sizes);
    std::uint64_t last = 0;
    std::uint64_t seenTotal = 0;
    bool ordered = true;
    const RecoveryProgress watch = [&](std::uint64_t done, std::uint64_t total) {
      ordered = ordered && done >= last && done <= total;
      last = done;
      seenTotal = total;
      return true;
    };
    ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 2, Outputs(), budget, watch).failed());
    EXPECT_TRUE(ordered);
    // From the disk, the pieces are read a second time.
    EXPECT_EQ(seenTotal, (budget == 1 ? 2 : 1) * 12 * 50000u);
    EXPECT_EQ(last, seenTotal);

    PieceFolder stopped("data.bin", sizes);
    const RecoveryProgress stop = [](std::uint64_t, std::uint64_t) { return false; };
    const RecoveryError error = WriteRecoverySet(stopped.path(), "data.bin", stopped.PieceNames(), 2, Outputs(), budget, stop);
    EXPECT_TRUE(error.stopped()) << error.Describe();
    for (const auto& entry : std::filesystem::directory_iterator(stopped.path())) {
      EXPECT_NE(entry.path().extension(), ".par2") << entry.path();  // no recovery file left
    }
  }
}

TEST(RecoveryWriter, ChangedHeadIsRefusedAndExistingOutputIsNeverOverwritten) {
  PieceFolder folder("data.bin", {100, 50});
  RecoveryWriter writer(folder.path(), "data.bin", {{folder.PieceName(0), 100}, {folder.PieceName(1), 50}}, 1);
  auto head = folder.Original(0);
  head[5] ^= std::byte{1};
  writer.SetHead(0, head);
  writer.SetHead(1, folder.Original(1));
  const RecoveryError changed = writer.Feed(0, 0, folder.Original(0));
  EXPECT_TRUE(changed.failed());
  EXPECT_EQ(changed.path, folder.PiecePath(0));

  WriteBytes(folder.File("data.bin.vol0+1.par2"), {std::byte{42}});
  const RecoveryError error = WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 1, Outputs());
  EXPECT_EQ(error.systemError, EEXIST);
  EXPECT_EQ(error.path, folder.File("data.bin.vol0+1.par2"));
  EXPECT_EQ(ReadBytes(folder.File("data.bin.vol0+1.par2")), std::vector<std::byte>{std::byte{42}});
  EXPECT_FALSE(Exists(folder.File("data.bin.par2")));  // what it made is gone again
}

// The reading before the first rebuilt byte is reported input by input, in
// memory and in stripes, and can be stopped there.
TEST(RecoverySet, RebuildReportsItsReadingAndStopsWhenTold) {
  PieceFolder folder("data.bin", kSizes);
  RecoverySet set;
  RecoverySet::Assessment a;
  ASSERT_NO_FATAL_FAILURE(LoadWithout(folder, 2, {1, 4}, set, a));
  // Three sound pieces and two recovery slices of 4100 bytes.
  const std::uint64_t read = 4097 + 4097 + 4097 + 2 * 4100;
  for (const std::uint64_t budget : {64ull << 20, 1ull}) {
    SCOPED_TRACE(budget);
    std::uint64_t last = 0;
    std::uint64_t seenTotal = 0;
    int reports = 0;
    bool ordered = true;
    std::size_t rebuiltBytes = 0;
    const RecoverySet::Sink count = [&](std::size_t, std::uint64_t, std::span<const std::byte> bytes) {
      rebuiltBytes += bytes.size();
      return RecoveryError{};
    };
    const RecoveryProgress watch = [&](std::uint64_t done, std::uint64_t total) {
      ordered = ordered && done > last && done <= total;
      last = done;
      seenTotal = total;
      ++reports;
      return true;
    };
    ASSERT_FALSE(set.Rebuild(a, a.badFiles, count, budget, watch).failed());
    EXPECT_TRUE(ordered);
    EXPECT_EQ(seenTotal, read);
    EXPECT_EQ(last, read);
    EXPECT_GE(reports, 5);
    EXPECT_EQ(rebuiltBytes, 4097u + 1001u);

    rebuiltBytes = 0;
    int asked = 0;
    const RecoveryProgress stopAtTheSecond = [&](std::uint64_t, std::uint64_t) { return ++asked < 2; };
    const RecoveryError stopped = set.Rebuild(a, a.badFiles, count, budget, stopAtTheSecond);
    EXPECT_TRUE(stopped.stopped()) << stopped.Describe();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rebuiltBytes, 0u);  // nothing rebuilt is handed on
  }
}

TEST(RecoverySet, MoreLossesThanRecoverySaysHowManyCanBeRebuilt) {
  PieceFolder folder("data.bin", kSizes);
  RecoverySet set;
  RecoverySet::Assessment a;
  ASSERT_NO_FATAL_FAILURE(LoadWithout(folder, 1, {1, 3}, set, a));
  EXPECT_EQ(a.badSliceCount, 2u);
  EXPECT_EQ(a.recoverySlices, 1u);
  EXPECT_FALSE(a.CanRebuild());
  bool called = false;
  const RecoveryError error = set.Rebuild(a, a.badFiles, [&](auto, auto, auto) {
    called = true;
    return RecoveryError{};
  });
  EXPECT_EQ(error.reason, "2 slices are lost; the recovery data can rebuild 1.");
  EXPECT_FALSE(called);
}

TEST(RecoverySet, DamagedVolumesAreIgnoredAndTheRestStillRebuild) {
  PieceFolder folder("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 3, Outputs()).failed());
  // Volume 0: one flipped bit in its recovery data; volume 2: cut short;
  // the index: gone. Volume 1 alone still describes the set.
  auto volume = ReadBytes(folder.File("data.bin.vol0+1.par2"));
  volume[200] ^= std::byte{1};
  WriteBytes(folder.File("data.bin.vol0+1.par2"), volume);
  volume = ReadBytes(folder.File("data.bin.vol2+1.par2"));
  volume.resize(3000);
  WriteBytes(folder.File("data.bin.vol2+1.par2"), volume);
  std::filesystem::remove(folder.File("data.bin.par2"));
  std::filesystem::remove(folder.PiecePath(2));

  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), "data.bin", set).failed());
  EXPECT_EQ(set.RecoverySliceCount(), 1u);
  RecoverySet::Assessment a;
  ASSERT_FALSE(set.Assess(a).failed());
  ASSERT_TRUE(a.CanRebuild());
  RecoveryError error;
  const auto rebuilt = RebuildAll(set, a, error);
  ASSERT_FALSE(error.failed()) << error.Describe();
  EXPECT_EQ(rebuilt.at(set.FileIndex(folder.PieceName(2))), folder.Original(2));
}

TEST(RecoverySet, SizeCheckTrustsPresentPiecesButTakesTheCallersVerdict) {
  PieceFolder folder("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 1, Outputs()).failed());
  auto bytes = folder.Original(3);
  bytes[0] ^= std::byte{1};
  WriteBytes(folder.PiecePath(3), bytes);
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), "data.bin", set).failed());
  RecoverySet::Assessment a;
  ASSERT_FALSE(set.Assess(a, RecoverySet::Check::Sizes).failed());
  EXPECT_TRUE(a.badFiles.empty());
  const std::size_t bad = set.FileIndex(folder.PieceName(3));
  ASSERT_FALSE(set.Assess(a, RecoverySet::Check::Sizes, std::vector<std::size_t>{bad}).failed());
  EXPECT_EQ(a.badFiles, std::vector<std::size_t>{bad});
  RecoveryError error;
  EXPECT_EQ(RebuildAll(set, a, error).at(bad), folder.Original(3));
}

TEST(RecoverySet, RepairWritesNewFilesOnlyWhereNothingIs) {
  PieceFolder folder("data.bin", kSizes);
  RecoverySet set;
  RecoverySet::Assessment a;
  ASSERT_NO_FATAL_FAILURE(LoadWithout(folder, 2, {0, 4}, set, a));
  const std::size_t first = set.FileIndex(folder.PieceName(0));
  const std::size_t last = set.FileIndex(folder.PieceName(4));

  // Something took the last piece's name meanwhile: a link to a file of
  // someone else's. Nothing is written through it, and nothing is left.
  const std::string other = folder.File("other");
  WriteBytes(other, {std::byte{9}});
  ASSERT_EQ(::symlink(other.c_str(), folder.PiecePath(4).c_str()), 0);
  const std::vector<RecoverySet::Target> targets = {{first, folder.PiecePath(0)}, {last, folder.PiecePath(4)}};
  const RecoveryError refused = set.Repair(a, targets, Outputs());
  EXPECT_EQ(refused.systemError, EEXIST);
  EXPECT_EQ(ReadBytes(other), std::vector<std::byte>{std::byte{9}});
  EXPECT_FALSE(Exists(folder.PiecePath(0)));
  EXPECT_FALSE(Exists(folder.PiecePath(0) + ".rebuilding"));

  std::filesystem::remove(folder.PiecePath(4));
  ASSERT_FALSE(set.Repair(a, targets, Outputs()).failed());
  EXPECT_EQ(ReadBytes(folder.PiecePath(0)), folder.Original(0));
  EXPECT_EQ(ReadBytes(folder.PiecePath(4)), folder.Original(4));
  ASSERT_FALSE(set.Assess(a).failed());
  EXPECT_TRUE(a.badFiles.empty());
}

}  // namespace
}  // namespace velto
