/*
 * Builds and parses PAR 2.0 packets, each a 64-byte header followed by a body. The header holds
 * the marker, total length, packet hash, set id and type. Body fields are little-endian integers
 * and 16-byte hashes. Writer appends fields to a growing vector and Reader consumes them from a
 * span with bounds checks; the Body functions lay out each kind, MakePacket wraps a body in its
 * header, and the Parse functions reverse the layouts, returning nullopt on malformed input.
 */
#include "recovery/Par2Packets.h"

#include <algorithm>
#include <cstring>

#include "common/Verify.h"

namespace velto::par2 {
namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};

// Copies the first 16 characters of the literal, keeping embedded zero bytes and dropping the
// terminating one; the parameter type demands exactly 16 characters.
constexpr PacketType Type(const char (&text)[17]) {
  PacketType type{};
  for (std::size_t i = 0; i < 16; ++i) type[i] = static_cast<std::uint8_t>(text[i]);
  return type;
}

constexpr PacketType kMainType = Type("PAR 2.0\0Main\0\0\0\0");
constexpr PacketType kFileDescType = Type("PAR 2.0\0FileDesc");
constexpr PacketType kIfscType = Type("PAR 2.0\0IFSC\0\0\0\0");
constexpr PacketType kRecoveryType = Type("PAR 2.0\0RecvSlic");
constexpr PacketType kCreatorType = Type("PAR 2.0\0Creator\0");
constexpr PacketType kNoType{};

class Writer {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* begin = static_cast<const std::byte*>(data);
    out_.insert(out_.end(), begin, begin + size);
  }
  // Least significant byte first, as are all integers in the layout.
  void U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::byte>(value >> (8 * i)));
  }
  void U64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::byte>(value >> (8 * i)));
  }
  void Hash16(const Hash& hash) { Bytes(hash.data(), hash.size()); }
  // Adds zero bytes up to a multiple of four; a length already aligned gets none.
  void PadTo4() {
    while (out_.size() % 4 != 0) out_.push_back(std::byte{0});
  }
  std::vector<std::byte> Take() { return std::move(out_); }

 private:
  std::vector<std::byte> out_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}
  std::size_t left() const { return bytes_.size() - at_; }
  // Each read fails without moving when too few bytes remain, and otherwise advances past what it
  // read.
  bool U32(std::uint32_t& value) {
    if (left() < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return true;
  }
  bool U64(std::uint64_t& value) {
    if (left() < 8) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) value |= std::to_integer<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 8;
    return true;
  }
  bool Hash16(Hash& hash) {
    if (left() < 16) return false;
    std::memcpy(hash.data(), bytes_.data() + at_, 16);
    at_ += 16;
    return true;
  }
  std::span<const std::byte> Rest() { return bytes_.subspan(at_); }

 private:
  std::span<const std::byte> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

const PacketType& TypeOf(Kind kind) {
  switch (kind) {
    case Kind::Main:
      return kMainType;
    case Kind::FileDescription:
      return kFileDescType;
    case Kind::SliceChecksums:
      return kIfscType;
    case Kind::RecoverySlice:
      return kRecoveryType;
    case Kind::Creator:
      return kCreatorType;
    case Kind::Other:
      return kNoType;
  }
  return kNoType;
}

// A type matching none of the five known kinds maps to Other.
Kind KindOf(const PacketType& type) {
  for (Kind kind : {Kind::Main, Kind::FileDescription, Kind::SliceChecksums, Kind::RecoverySlice,
                    Kind::Creator}) {
    if (TypeOf(kind) == type) return kind;
  }
  return Kind::Other;
}

// Orders ids as 128-bit little-endian numbers by comparing from the last byte down, so a
// difference in byte 15 outweighs any difference in earlier bytes.
bool FileIdLess(const Hash& a, const Hash& b) {
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i];
  }
  return false;
}

// MD5 over the first-16k hash, the length as eight little-endian bytes, and the name's bytes with
// no padding.
Hash FileIdOf(const Hash& first16kHash, std::uint64_t length, const std::string& name) {
  Writer writer;
  writer.Hash16(first16kHash);
  writer.U64(length);
  writer.Bytes(name.data(), name.size());
  return Md5Of(writer.Take());
}

Hash SetIdOf(const MainPacket& main) { return Md5Of(MainBody(main)); }

std::vector<std::byte> MainBody(const MainPacket& main) {
  Writer writer;
  writer.U64(main.sliceSize);
  // The count covers only the recovery ids; a reader finds the non-recovery ids from the remaining
  // length. Every field is a multiple of four bytes, so no padding is needed.
  writer.U32(static_cast<std::uint32_t>(main.fileIds.size()));
  for (const Hash& id : main.fileIds) writer.Hash16(id);
  for (const Hash& id : main.nonRecoveryFileIds) writer.Hash16(id);
  return writer.Take();
}

std::vector<std::byte> FileDescriptionBody(const FileDescription& file) {
  Writer writer;
  writer.Hash16(file.fileId);
  writer.Hash16(file.fileHash);
  writer.Hash16(file.first16kHash);
  writer.U64(file.length);
  writer.Bytes(file.name.data(), file.name.size());
  // The fixed part is 56 bytes, so padding the name makes the whole body a multiple of four.
  writer.PadTo4();
  return writer.Take();
}

std::vector<std::byte> SliceChecksumsBody(const SliceChecksums& checksums) {
  Writer writer;
  writer.Hash16(checksums.fileId);
  for (const SliceChecksum& slice : checksums.slices) {
    // Each slice adds 20 bytes: its MD5, then its CRC32.
    writer.Hash16(slice.md5);
    writer.U32(slice.crc32);
  }
  return writer.Take();
}

std::vector<std::byte> CreatorBody(const std::string& creator) {
  Writer writer;
  writer.Bytes(creator.data(), creator.size());
  writer.PadTo4();
  return writer.Take();
}

namespace {

std::array<std::byte, kHeaderBytes> HeaderBytes(std::uint64_t length, const Hash& packetHash,
                                                const Hash& setId, const PacketType& type) {
  Writer writer;
  writer.Bytes(kMagic.data(), kMagic.size());
  writer.U64(length);
  writer.Hash16(packetHash);
  writer.Hash16(setId);
  writer.Bytes(type.data(), type.size());
  const std::vector<std::byte> bytes = writer.Take();
  // 8 + 8 + 16 + 16 + 16 = 64 bytes, with the type at offset 48, where ParseHeader reads it.
  VELTO_VERIFY(bytes.size() == kHeaderBytes);
  std::array<std::byte, kHeaderBytes> header{};
  std::memcpy(header.data(), bytes.data(), kHeaderBytes);
  return header;
}

}  // namespace

std::vector<std::byte> MakePacket(const Hash& setId, Kind kind, std::span<const std::byte> body) {
  Md5 md5;
  // The packet hash covers everything after the hash field: set id, type and body, in that order.
  md5.Update(setId.data(), setId.size());
  md5.Update(TypeOf(kind).data(), 16);
  md5.Update(body);
  const auto header = HeaderBytes(kHeaderBytes + body.size(), md5.Finish(), setId, TypeOf(kind));
  std::vector<std::byte> packet(kHeaderBytes + body.size());
  std::memcpy(packet.data(), header.data(), kHeaderBytes);
  // Skipped for an empty body, whose data pointer may be null, which memcpy must not be given.
  if (!body.empty()) std::memcpy(packet.data() + kHeaderBytes, body.data(), body.size());
  return packet;
}

// The bytes that open a recovery packet's hashed region: set id, type, then the exponent as four
// little-endian bytes; the caller feeds the slice data after them.
std::vector<std::byte> RecoverySliceHashStart(const Hash& setId, std::uint32_t exponent) {
  std::vector<std::byte> bytes(setId.size() + kRecoveryType.size());
  std::memcpy(bytes.data(), setId.data(), setId.size());
  std::memcpy(bytes.data() + setId.size(), kRecoveryType.data(), kRecoveryType.size());
  Writer writer;
  writer.U32(exponent);
  const std::vector<std::byte> tail = writer.Take();
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

Md5 StartRecoverySliceHash(const Hash& setId, std::uint32_t exponent) {
  Md5 md5;
  md5.Update(RecoverySliceHashStart(setId, exponent));
  return md5;
}

// Takes the Md5 by value, so finishing it leaves the caller's object as it was.
std::array<std::byte, kHeaderBytes + 4> RecoverySliceHeader(const Hash& setId,
                                                            std::uint32_t exponent,
                                                            std::uint64_t sliceSize, Md5 hash) {
  return RecoverySliceHeader(setId, exponent, sliceSize, hash.Finish());
}

std::array<std::byte, kHeaderBytes + 4> RecoverySliceHeader(const Hash& setId, std::uint32_t exponent,
                                                            std::uint64_t sliceSize, const Hash& packetHash) {
  // The length covers the header, the four exponent bytes and the slice data, which the returned
  // bytes do not include.
  const auto header = HeaderBytes(kHeaderBytes + 4 + sliceSize, packetHash, setId, kRecoveryType);
  std::array<std::byte, kHeaderBytes + 4> bytes{};
  std::memcpy(bytes.data(), header.data(), kHeaderBytes);
  for (int i = 0; i < 4; ++i) bytes[kHeaderBytes + i] = static_cast<std::byte>(exponent >> (8 * i));
  return bytes;
}

std::optional<Header> ParseHeader(std::span<const std::byte> bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
  // The 56 bytes after the marker always hold the 40 read here, so these reads cannot fail.
  Reader reader(bytes.subspan(8, kHeaderBytes - 8));
  Header header;
  reader.U64(header.length);
  reader.Hash16(header.packetHash);
  reader.Hash16(header.setId);
  std::memcpy(header.type.data(), bytes.data() + 48, 16);
  // The packet hash is not checked here; only a length below the header size or not a multiple of
  // four is rejected.
  if (header.length < kHeaderBytes || header.length % 4 != 0) return std::nullopt;
  return header;
}

std::optional<MainPacket> ParseMain(std::span<const std::byte> body) {
  Reader reader(body);
  MainPacket main;
  std::uint32_t count = 0;
  if (!reader.U64(main.sliceSize) || !reader.U32(count)) return std::nullopt;
  if (main.sliceSize == 0 || main.sliceSize % 4 != 0) return std::nullopt;
  // The rest must be whole 16-byte ids, at least count of them. With count 3 and 80 bytes left,
  // three recovery ids and two non-recovery ids are read.
  if (reader.left() % 16 != 0 || reader.left() / 16 < count) return std::nullopt;
  const std::size_t all = reader.left() / 16;
  for (std::size_t i = 0; i < all; ++i) {
    Hash id{};
    reader.Hash16(id);
    (i < count ? main.fileIds : main.nonRecoveryFileIds).push_back(id);
  }
  return main;
}

std::optional<FileDescription> ParseFileDescription(std::span<const std::byte> body) {
  Reader reader(body);
  FileDescription file;
  if (!reader.Hash16(file.fileId) || !reader.Hash16(file.fileHash) ||
      !reader.Hash16(file.first16kHash) || !reader.U64(file.length)) {
    return std::nullopt;
  }
  const std::span<const std::byte> name = reader.Rest();
  std::size_t size = name.size();
  while (size > 0 && name[size - 1] == std::byte{0}) --size;  // the padding
  // Trailing zero bytes count as padding, so "ab" followed by two zeros yields "ab"; a name made
  // only of zeros is rejected.
  if (size == 0) return std::nullopt;
  file.name.assign(reinterpret_cast<const char*>(name.data()), size);
  return file;
}

std::optional<SliceChecksums> ParseSliceChecksums(std::span<const std::byte> body) {
  Reader reader(body);
  SliceChecksums checksums;
  // After the id the body must split into whole 20-byte entries; a body holding only the id gives
  // an empty list.
  if (!reader.Hash16(checksums.fileId) || reader.left() % 20 != 0) return std::nullopt;
  while (reader.left() > 0) {
    SliceChecksum slice;
    reader.Hash16(slice.md5);
    reader.U32(slice.crc32);
    checksums.slices.push_back(slice);
  }
  return checksums;
}

}  // namespace velto::par2
