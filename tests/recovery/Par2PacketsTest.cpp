/*
 * Checks the PAR2 packet helpers: the index and volume file names, the order of file ids, and a
 * header written by MakePacket and read back by ParseHeader. It also checks that file description,
 * main and slice checksum bodies parse back to what was written. Each case builds bytes with a
 * writer and reads them with the matching parser.
 */
#include <gtest/gtest.h>

#include "recovery/Par2Packets.h"
#include "recovery/SetDescription.h"

namespace velto::par2 {
namespace {

// Volume numbers are zero-padded to the digit count of the total: 10 volumes give vol00, and 101
// give vol007.
TEST(Par2Names, VolumesAreNumberedAsWideAsTheirCount) {
  EXPECT_EQ(IndexName("data.bin"), "data.bin.par2");
  EXPECT_EQ(VolumeName("data.bin", 0, 1), "data.bin.vol0+1.par2");
  EXPECT_EQ(VolumeName("data.bin", 3, 4), "data.bin.vol3+1.par2");
  EXPECT_EQ(VolumeName("data.bin", 0, 10), "data.bin.vol00+1.par2");
  EXPECT_EQ(VolumeName("data.bin", 11, 12), "data.bin.vol11+1.par2");
  EXPECT_EQ(VolumeName("data.bin", 7, 101), "data.bin.vol007+1.par2");
}

TEST(Par2Packets, FileIdsSortAsLittleEndianNumbers) {
  Hash a{};
  Hash b{};
  // Read as little-endian numbers, byte 15 is the most significant, so b is larger even though a's
  // byte 0 is.
  a[0] = 2;   // low byte larger
  b[15] = 1;  // high byte larger
  EXPECT_TRUE(FileIdLess(a, b));
  EXPECT_FALSE(FileIdLess(b, a));
  EXPECT_FALSE(FileIdLess(a, a));
}

TEST(Par2Packets, APacketCarriesTheHashOfItsSetTypeAndBody) {
  const Hash setId = Md5Of(std::vector<std::byte>(3, std::byte{7}));
  const std::vector<std::byte> body = CreatorBody("abcde");
  // The 5-byte name is padded to 8.
  ASSERT_EQ(body.size(), 8u);  // padded to a multiple of 4
  const std::vector<std::byte> packet = MakePacket(setId, Kind::Creator, body);
  // A 64-byte header plus the 8-byte body gives 72.
  ASSERT_EQ(packet.size(), 72u);
  const auto header = ParseHeader(packet);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->length, 72u);
  EXPECT_EQ(header->setId, setId);
  EXPECT_EQ(KindOf(header->type), Kind::Creator);
  // The packet hash covers everything from byte 32 on.
  EXPECT_EQ(header->packetHash, Md5Of(std::span(packet).subspan(32)));

  std::vector<std::byte> badMagic = packet;
  // Byte 3 lies inside the magic at the packet's start, so changing it must make the header
  // unparsable.
  badMagic[3] = std::byte{'3'};
  EXPECT_FALSE(ParseHeader(badMagic));
  std::vector<std::byte> oddLength = packet;
  // Byte 8 is the low byte of the length, and 71 is not a multiple of 4.
  oddLength[8] = std::byte{71};
  EXPECT_FALSE(ParseHeader(oddLength));
}

TEST(Par2Packets, BodiesReadBackAsWritten) {
  FileDescription file;
  file.fileHash = Md5Of(std::vector<std::byte>(1));
  file.first16kHash = Md5Of(std::vector<std::byte>(2));
  file.length = 123456789012ull;
  file.name = "data.bin Disk 12";
  // The id is derived from the first-16k hash, the length and the name, so it is set after them.
  file.fileId = FileIdOf(file.first16kHash, file.length, file.name);
  const auto parsed = ParseFileDescription(FileDescriptionBody(file));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->fileId, file.fileId);
  EXPECT_EQ(parsed->name, file.name);
  EXPECT_EQ(parsed->length, file.length);

  MainPacket main;
  main.sliceSize = 1457644;
  // Any hashes serve as ids here; the body only has to carry them through unchanged.
  main.fileIds = {file.fileId, file.fileHash};
  const auto mainBack = ParseMain(MainBody(main));
  ASSERT_TRUE(mainBack);
  EXPECT_EQ(mainBack->sliceSize, main.sliceSize);
  EXPECT_EQ(mainBack->fileIds, main.fileIds);

  // One slice entry, with its hash and its CRC-32 as written.
  SliceChecksums sums{file.fileId, {{file.fileHash, 0xdeadbeef}}};
  const auto sumsBack = ParseSliceChecksums(SliceChecksumsBody(sums));
  ASSERT_TRUE(sumsBack);
  ASSERT_EQ(sumsBack->slices.size(), 1u);
  EXPECT_EQ(sumsBack->slices[0].crc32, 0xdeadbeefu);
}

}  // namespace
}  // namespace velto::par2
