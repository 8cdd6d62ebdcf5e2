#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {
namespace {

constexpr std::size_t kScanChunk = 1 << 20;
// A critical packet larger than this is not one we wrote or can use: the
// slice checksums of 32768 slices take 640 KiB.
constexpr std::uint64_t kLargestCriticalPacket = 64ull << 20;

struct FoundPacket {
  par2::Hash setId{};
  par2::Kind kind = par2::Kind::Other;
  std::vector<std::byte> body;  // all but a recovery slice's
  std::string path;             // for a recovery slice
  std::uint64_t bodyOffset = 0;
  std::uint64_t bodyLength = 0;
  std::uint32_t exponent = 0;
};

// Whether the packet at `offset` has the MD5 its header claims.
bool PacketSound(const InputFile& file, std::uint64_t offset, const par2::Header& header,
                 std::vector<std::byte>& buffer) {
  par2::Md5 md5;
  std::uint64_t at = offset + 32;
  const std::uint64_t end = offset + header.length;
  while (at < end) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
    std::size_t got = 0;
    if (file.ReadAt(at, std::span(buffer.data(), want), got).failed() || got != want) return false;
    md5.Update(buffer.data(), got);
    at += got;
  }
  return md5.Finish() == header.packetHash;
}

// The next offset after `from` where the packet magic starts, or the end.
std::uint64_t NextMagic(const InputFile& file, std::uint64_t from, std::vector<std::byte>& buffer) {
  static constexpr char kMagic[8] = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};
  std::uint64_t at = from;
  while (at + 8 <= file.size()) {
    std::size_t got = 0;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kScanChunk, file.size() - at));
    if (file.ReadAt(at, std::span(buffer.data(), want), got).failed() || got < 8) break;
    for (std::size_t i = 0; i + 8 <= got; ++i) {
      if (std::memcmp(buffer.data() + i, kMagic, 8) == 0) return at + i;
    }
    at += got - 7;
  }
  return file.size();
}

void ScanFile(const std::string& path, std::vector<FoundPacket>& found) {
  InputFile file;
  if (file.Open(path).failed()) return;  // an unreadable volume is one we do not have
  std::vector<std::byte> buffer(std::max<std::size_t>(kScanChunk, 4 << 20));
  std::uint64_t offset = 0;
  while (offset + par2::kHeaderBytes <= file.size()) {
    std::size_t got = 0;
    std::array<std::byte, par2::kHeaderBytes> headerBytes{};
    if (file.ReadAt(offset, headerBytes, got).failed() || got != headerBytes.size()) return;
    const auto header = par2::ParseHeader(headerBytes);
    if (!header || header->length > file.size() - offset ||
        !PacketSound(file, offset, *header, buffer)) {
      offset = NextMagic(file, offset + 1, buffer);
      continue;
    }
    FoundPacket packet;
    packet.setId = header->setId;
    packet.kind = par2::KindOf(header->type);
    packet.bodyOffset = offset + par2::kHeaderBytes;
    packet.bodyLength = header->length - par2::kHeaderBytes;
    switch (packet.kind) {
      case par2::Kind::RecoverySlice: {
        std::array<std::byte, 4> exponent{};
        if (packet.bodyLength >= 4 && !file.ReadAt(packet.bodyOffset, exponent, got).failed() && got == 4) {
          for (int i = 0; i < 4; ++i) {
            packet.exponent |= std::to_integer<std::uint32_t>(exponent[i]) << (8 * i);
          }
          packet.path = path;
          packet.bodyOffset += 4;
          packet.bodyLength -= 4;
          found.push_back(std::move(packet));
        }
        break;
      }
      case par2::Kind::Main:
      case par2::Kind::FileDescription:
      case par2::Kind::SliceChecksums:
        if (packet.bodyLength <= kLargestCriticalPacket) {
          packet.body.resize(static_cast<std::size_t>(packet.bodyLength));
          if (!file.ReadAt(packet.bodyOffset, packet.body, got).failed() && got == packet.body.size()) {
            found.push_back(std::move(packet));
          }
        }
        break;
      case par2::Kind::Creator:
      case par2::Kind::Other:
        break;
    }
    offset += header->length;
  }
}

bool SafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

RecoveryError RecoverySet::Load(const std::string& folder, const std::string& setName,
                                RecoverySet& set) {
  set = RecoverySet();
  set.folder_ = folder;
  const std::string indexName = par2::IndexName(setName);
  std::vector<std::string> volumes;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (par2::IsVolumeName(name, setName)) volumes.push_back(name);
  }
  if (error) return RecoveryError::FromErrno(folder, error.value());
  std::sort(volumes.begin(), volumes.end());

  std::vector<FoundPacket> found;
  ScanFile(JoinPath(folder, indexName), found);
  for (const std::string& name : volumes) ScanFile(JoinPath(folder, name), found);

  // The set is the one of the first sound main packet, the index's first.
  const auto main = std::find_if(found.begin(), found.end(),
                                 [](const FoundPacket& p) { return p.kind == par2::Kind::Main; });
  const std::string where = JoinPath(folder, indexName);
  if (main == found.end()) {
    return RecoveryError::Data(where, "No sound description of the recovery set was found.");
  }
  const par2::Hash setId = main->setId;
  const auto mainPacket = par2::ParseMain(main->body);
  if (!mainPacket || par2::SetIdOf(*mainPacket) != setId) {
    return RecoveryError::Data(where, "The recovery set's description is not sound.");
  }
  std::map<par2::Hash, par2::FileDescription> descriptions;
  std::map<par2::Hash, par2::SliceChecksums> checksums;
  std::map<std::uint32_t, RecoverySlice> recovery;
  for (const FoundPacket& packet : found) {
    if (packet.setId != setId) continue;
    switch (packet.kind) {
      case par2::Kind::FileDescription:
        if (auto file = par2::ParseFileDescription(packet.body)) descriptions.emplace(file->fileId, *file);
        break;
      case par2::Kind::SliceChecksums:
        if (auto sums = par2::ParseSliceChecksums(packet.body)) checksums.emplace(sums->fileId, *sums);
        break;
      case par2::Kind::RecoverySlice:
        if (packet.bodyLength == mainPacket->sliceSize) {
          recovery.emplace(packet.exponent, RecoverySlice{packet.exponent, packet.path, packet.bodyOffset});
        }
        break;
      case par2::Kind::Main:
      case par2::Kind::Creator:
      case par2::Kind::Other:
        break;
    }
  }
  par2::SetDescription& d = set.description_;
  d.setId = setId;
  d.sliceSize = mainPacket->sliceSize;
  std::size_t slice = 0;
  for (const par2::Hash& id : mainPacket->fileIds) {
    const auto file = descriptions.find(id);
    if (file == descriptions.end()) {
      return RecoveryError::Data(where, "The recovery set's description lacks a file.");
    }
    if (!SafeName(file->second.name)) {
      return RecoveryError::Data(where, "The recovery set names a file outside its folder.");
    }
    d.files.push_back(file->second);
    const auto sums = checksums.find(id);
    d.checksums.push_back(sums == checksums.end() ? par2::SliceChecksums{id, {}} : sums->second);
    File entry;
    entry.name = file->second.name;
    entry.length = file->second.length;
    entry.firstSlice = slice;
    entry.sliceCount = d.SliceCountOf(d.files.size() - 1);
    slice += entry.sliceCount;
    set.files_.push_back(entry);
  }
  if (slice > 32768) return RecoveryError::Data(where, "The recovery set has too many slices.");
  for (auto& [exponent, location] : recovery) set.recovery_.push_back(location);
  return {};
}

std::size_t RecoverySet::FileIndex(const std::string& name) const {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i].name == name) return i;
  }
  return files_.size();
}

}  // namespace velto
