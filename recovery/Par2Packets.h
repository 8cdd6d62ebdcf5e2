#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "recovery/Checksums.h"

namespace velto::par2 {

// The packets of a PAR 2.0 recovery set, made and read byte for byte. Every
// packet is a 64-byte header (magic, length, MD5 of the rest from the set id
// on, set id, type) and a body whose length is a multiple of 4; all numbers
// are little-endian.

constexpr std::size_t kHeaderBytes = 64;
using PacketType = std::array<std::uint8_t, 16>;

enum class Kind { Main, FileDescription, SliceChecksums, RecoverySlice, Creator, Other };

const PacketType& TypeOf(Kind kind);
Kind KindOf(const PacketType& type);

// The recovery set's files by id, in the order their slices are numbered.
struct MainPacket {
  std::uint64_t sliceSize = 0;
  std::vector<Hash> fileIds;  // sorted as the set numbers them
  std::vector<Hash> nonRecoveryFileIds;
};

struct FileDescription {
  Hash fileId{};
  Hash fileHash{};
  Hash first16kHash{};  // of the first 16 KiB, or the whole file if shorter
  std::uint64_t length = 0;
  std::string name;
};

struct SliceChecksum {
  Hash md5{};  // of the slice, zero-padded to the slice size
  std::uint32_t crc32 = 0;
};

struct SliceChecksums {
  Hash fileId{};
  std::vector<SliceChecksum> slices;
};

constexpr std::uint64_t kFirstHashBytes = 16384;

// The order of file ids in the main packet, and so of the slices: as
// 128-bit little-endian numbers (the last byte weighs most).
bool FileIdLess(const Hash& a, const Hash& b);

// The file id: MD5 of the first-16k hash, the length and the unpadded name.
Hash FileIdOf(const Hash& first16kHash, std::uint64_t length, const std::string& name);
// The set id is the MD5 of the main packet's body.
Hash SetIdOf(const MainPacket& main);

std::vector<std::byte> MainBody(const MainPacket& main);
std::vector<std::byte> FileDescriptionBody(const FileDescription& file);
std::vector<std::byte> SliceChecksumsBody(const SliceChecksums& checksums);
std::vector<std::byte> CreatorBody(const std::string& creator);

// A whole packet: header with its MD5, then the body.
std::vector<std::byte> MakePacket(const Hash& setId, Kind kind, std::span<const std::byte> body);

// The header of a recovery slice packet whose body is the exponent and then
// `data`: its MD5 is taken over the data, so a writer that streams the data
// feeds it to `hash` (begun by StartRecoverySliceHash) and makes the header
// last.
Md5 StartRecoverySliceHash(const Hash& setId, std::uint32_t exponent);
std::array<std::byte, kHeaderBytes + 4> RecoverySliceHeader(const Hash& setId,
                                                            std::uint32_t exponent,
                                                            std::uint64_t sliceSize, Md5 hash);
// The same for a hash taken elsewhere: the bytes it starts with, and the
// header from the finished hash.
std::vector<std::byte> RecoverySliceHashStart(const Hash& setId, std::uint32_t exponent);
std::array<std::byte, kHeaderBytes + 4> RecoverySliceHeader(const Hash& setId, std::uint32_t exponent,
                                                            std::uint64_t sliceSize, const Hash& packetHash);

// What the header of a packet says, once its magic and length are sound.
struct Header {
  std::uint64_t length = 0;
  Hash packetHash{};
  Hash setId{};
  PacketType type{};
};
// Nothing unless `bytes` starts with the magic and a length that is a
// multiple of 4 and at least the header's.
std::optional<Header> ParseHeader(std::span<const std::byte> bytes);

// Body parsers: nothing when the body does not have the packet's shape.
std::optional<MainPacket> ParseMain(std::span<const std::byte> body);
std::optional<FileDescription> ParseFileDescription(std::span<const std::byte> body);
std::optional<SliceChecksums> ParseSliceChecksums(std::span<const std::byte> body);

}  // namespace velto::par2
