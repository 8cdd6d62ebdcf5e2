/*
 * Exchanges recovery sets with the external par2 program in both directions, run through RunPar2
 * in a PieceFolder of six pieces. par2 must verify and repair a set written by WriteRecoverySet.
 * For the same pieces and slice size, both sides must write identical packets up to the creator
 * packet. RecoverySet must load, assess and repair from volumes par2 created, and par2 must then
 * verify the result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "recovery/Par2Packets.h"
#include "recovery/RecoverySet.h"
#include "recovery/RecoveryWriter.h"
#include "tests/recovery/RecoveryTestSupport.h"

// Round trips with the stock `par2` program, both ways.

namespace velto {
namespace {

using recoverytest::Outputs;
using recoverytest::PieceFolder;
using recoverytest::ReadBytes;
using recoverytest::RunPar2;
using recoverytest::WriteBytes;

// Five pieces of 20001 bytes and a shorter last one. With a slice size of 20004, each piece fits
// in one slice, giving six source slices.
const std::vector<std::uint64_t> kSizes = {20001, 20001, 20001, 20001, 20001, 7003};

// Appends every piece name, because par2 create takes the files to protect after the index name.
std::vector<std::string> WithPieces(std::vector<std::string> args, const PieceFolder& folder) {
  for (const std::string& name : folder.PieceNames()) args.push_back(name);
  return args;
}

TEST(Par2Interop, StockToolVerifiesOurSet) {
  PieceFolder folder("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 2, Outputs()).failed());
  std::string output;
  EXPECT_EQ(RunPar2(folder.path(), {"verify", "data.bin.par2"}, &output), 0) << output;
  // Each volume alone describes the whole set too.
  std::filesystem::remove(folder.File("data.bin.par2"));
  EXPECT_EQ(RunPar2(folder.path(), {"verify", "data.bin.vol1+1.par2"}, &output), 0) << output;
}

TEST(Par2Interop, StockToolRepairsDeletedAndDamagedPiecesFromOurVolumes) {
  PieceFolder folder("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(folder.path(), "data.bin", folder.PieceNames(), 3, Outputs()).failed());
  // Two pieces deleted and one damaged by flipping every bit of its byte 100 leaves three slices
  // for par2 to rebuild.
  std::filesystem::remove(folder.PiecePath(0));
  std::filesystem::remove(folder.PiecePath(5));
  auto damaged = folder.Original(3);
  damaged[100] ^= std::byte{0xff};
  WriteBytes(folder.PiecePath(3), damaged);
  std::string output;
  ASSERT_EQ(RunPar2(folder.path(), {"repair", "data.bin.par2"}, &output), 0) << output;
  // Every piece, untouched ones included, must match its original bytes.
  for (std::size_t i = 0; i < folder.size(); ++i) {
    EXPECT_EQ(ReadBytes(folder.PiecePath(i)), folder.Original(i)) << folder.PieceName(i);
  }
}

TEST(Par2Interop, OurPacketsAreTheStockToolsByteForByte) {
  // Same pieces, same slice size: the set id, the critical packets and the
  // recovery slices must come out identical; only the creator differs.
  PieceFolder ours("data.bin", kSizes);
  PieceFolder theirs("data.bin", kSizes);
  ASSERT_FALSE(WriteRecoverySet(ours.path(), "data.bin", ours.PieceNames(), 2, Outputs()).failed());
  std::string output;
  // The par2 options ask for slice size 20004 (-s), two recovery slices (-c) in two files (-n) of
  // uniform size (-u), with quiet output (-q).
  ASSERT_EQ(RunPar2(theirs.path(), WithPieces({"create", "-q", "-s20004", "-c2", "-n2", "-u", "data.bin.par2"}, theirs),
                    &output),
            0)
      << output;
  for (const char* name : {"data.bin.vol0+1.par2", "data.bin.vol1+1.par2", "data.bin.par2"}) {
    const auto a = ReadBytes(ours.File(name));
    const auto b = ReadBytes(theirs.File(name));
    // Walks the packets by each header's length and returns the start of the last one. If a header
    // does not parse, it returns the whole size, so that file is compared in full.
    const auto creator = [](const std::vector<std::byte>& bytes) {
      // The creator packet comes last in both.
      std::size_t at = 0;
      std::size_t last = 0;
      while (at < bytes.size()) {
        const auto header = par2::ParseHeader(std::span(bytes).subspan(at));
        if (!header) return bytes.size();
        last = at;
        at += header->length;
      }
      return last;
    };
    const std::size_t end = creator(a);
    // Equal creator offsets also mean the packets before them have the same total length.
    ASSERT_EQ(end, creator(b)) << name;
    // Only the bytes before the creator packet are compared.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(end), b.begin())) << name;
  }
}

TEST(Par2Interop, WeRebuildFromTheStockToolsVolumes) {
  PieceFolder folder("data.bin", kSizes);
  std::string output;
  ASSERT_EQ(RunPar2(folder.path(), WithPieces({"create", "-q", "-s20004", "-c3", "-n3", "-u", "data.bin.par2"}, folder),
                    &output),
            0)
      << output;
  // Three pieces are lost (the first, a middle one and the short last one), matching par2's three
  // recovery slices.
  std::filesystem::remove(folder.PiecePath(0));
  std::filesystem::remove(folder.PiecePath(2));
  std::filesystem::remove(folder.PiecePath(5));
  RecoverySet set;
  ASSERT_FALSE(RecoverySet::Load(folder.path(), "data.bin", set).failed());
  EXPECT_EQ(set.RecoverySliceCount(), 3u);
  RecoverySet::Assessment a;
  ASSERT_FALSE(set.Assess(a).failed());
  ASSERT_TRUE(a.CanRebuild());
  std::vector<RecoverySet::Target> targets;
  // Each target pairs the set's index for the piece, looked up by its name, with the path to write
  // it to.
  for (std::size_t piece : {0, 2, 5}) targets.push_back({set.FileIndex(folder.PieceName(piece)), folder.PiecePath(piece)});
  ASSERT_FALSE(set.Repair(a, targets, Outputs()).failed());
  for (std::size_t i = 0; i < folder.size(); ++i) {
    EXPECT_EQ(ReadBytes(folder.PiecePath(i)), folder.Original(i)) << folder.PieceName(i);
  }
  // par2 must then accept the rebuilt set as whole.
  EXPECT_EQ(RunPar2(folder.path(), {"verify", "data.bin.par2"}, &output), 0) << output;
}

}  // namespace
}  // namespace velto
