#include "recovery/FoundPackets.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velto {
namespace {

constexpr std::size_t kMostSlices = 32768;
constexpr std::size_t kWindowBytes = 1 << 20;
constexpr std::uint64_t kHeader = par2::kHeaderBytes;
// The largest packet of each critical kind a set of 32768 slices needs: a
// main packet listing that many files (and as many more it does not
// protect), a description with a 64 KiB name, a full slice checksum list.
constexpr std::uint64_t kLargestMain = kHeader + 12 + 16 * 2 * kMostSlices;
constexpr std::uint64_t kLargestDescription = kHeader + 56 + (64 << 10);
constexpr std::uint64_t kLargestChecksums = kHeader + 16 + 20 * kMostSlices;
// Before the slice size is known, a recovery slice larger than this is not
// read; once it is, only slices of exactly that size are.
constexpr std::uint64_t kLargestUnknownSlice = 64ull << 20;
constexpr std::uint32_t kLargestExponent = 65535;
// Packets of other sets kept while the set's own main packet is not yet found.
constexpr std::size_t kMostKeptBeforeMain = 4 * kMostSlices;
constexpr std::uint64_t kSearchBase = 16ull << 20;
// Bytes of a volume read in vain (packets that fail their check, searches
// through damage) before the rest of it is passed over: a sparse terabyte
// of junk costs this much, not a terabyte.
constexpr std::uint64_t kMostWasted = 256ull << 20;

// Reads a volume through one buffer, so the many small packets of a volume
// cost one read per window rather than two per packet.
class ScanWindow {
 public:
  explicit ScanWindow(const VolumeSource& volume)
      : volume_(volume), buffer_(static_cast<std::size_t>(std::min<std::uint64_t>(kWindowBytes, volume.size()))) {}
  const VolumeSource& volume() const { return volume_; }

  // All of `out` from `offset`, or false (a read error or the end).
  bool Read(std::uint64_t offset, std::span<std::byte> out) {
    if (out.size() > buffer_.size()) {
      std::size_t got = 0;
      return !volume_.ReadAt(offset, out, got).failed() && got == out.size();
    }
    if (offset < start_ || offset - start_ > have_ || have_ - (offset - start_) < out.size()) {
      start_ = offset;
      have_ = 0;
      if (volume_.ReadAt(offset, buffer_, have_).failed()) have_ = 0;
      if (have_ < out.size()) return false;
    }
    std::memcpy(out.data(), buffer_.data() + (offset - start_), out.size());
    return true;
  }

 private:
  const VolumeSource& volume_;
  std::vector<std::byte> buffer_;
  std::uint64_t start_ = 0;
  std::size_t have_ = 0;
};

bool Stopped(const StopCheck& stop) { return stop && stop(); }

// Whether the packet at `offset` has the MD5 its header claims; hashed in
// parts, so any length costs one window of memory.
bool PacketSound(ScanWindow& window, std::uint64_t offset, const par2::Header& header, const StopCheck& stop,
                 bool& stopped) {
  par2::Md5 md5;
  std::vector<std::byte> part(std::min<std::uint64_t>(kWindowBytes, header.length - 32));
  for (std::uint64_t at = offset + 32, end = offset + header.length; at < end;) {
    if (Stopped(stop)) {
      stopped = true;
      return false;
    }
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(part.size(), end - at));
    if (!window.Read(at, std::span(part.data(), want))) return false;
    md5.Update(part.data(), want);
    at += want;
  }
  return md5.Finish() == header.packetHash;
}

// The next offset from `from` where the packet magic starts, searching no
// further than `limit` bytes; the volume's size when there is none.
std::uint64_t NextMagic(ScanWindow& window, std::uint64_t from, std::uint64_t limit, const StopCheck& stop,
                        bool& stopped) {
  static constexpr char kMagic[8] = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};
  const std::uint64_t size = window.volume().size();
  const std::uint64_t end = size - std::min(size, from) > limit ? from + limit : size;
  std::vector<std::byte> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(kWindowBytes, end - std::min(end, from))));
  for (std::uint64_t at = from; at < end && end - at >= 8;) {
    if (Stopped(stop)) {
      stopped = true;
      return size;
    }
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), end - at));
    std::size_t got = 0;
    if (window.volume().ReadAt(at, std::span(chunk.data(), want), got).failed() || got < 8) break;
    for (std::size_t i = 0; i + 8 <= got; ++i) {
      if (std::memcmp(chunk.data() + i, kMagic, 8) == 0) return at + i;
    }
    at += got - 7;
  }
  return size;
}

std::uint64_t LargestOf(par2::Kind kind, const FoundPackets& found) {
  switch (kind) {
    case par2::Kind::Main: return kLargestMain;
    case par2::Kind::FileDescription: return kLargestDescription;
    case par2::Kind::SliceChecksums: return kLargestChecksums;
    case par2::Kind::RecoverySlice:
      return found.main ? std::min<std::uint64_t>(found.main->sliceSize, 1ull << 62) + kHeader + 4
                        : kHeader + 4 + kLargestUnknownSlice;
    case par2::Kind::Creator:
    case par2::Kind::Other: return kLargestDescription;
  }
  return 0;
}

enum class Step { Next, Search, Stop };

Step TakeCritical(ScanWindow& window, std::uint64_t offset, const par2::Header& header, FoundPackets& found,
                  const StopCheck& stop) {
  if (found.Seen(header.packetHash)) return Step::Next;  // a copy of one kept
  std::vector<std::byte> bytes(static_cast<std::size_t>(header.length - 32));
  if (Stopped(stop)) return Step::Stop;
  if (!window.Read(offset + 32, bytes) || par2::Md5Of(bytes) != header.packetHash) return Step::Search;
  bytes.erase(bytes.begin(), bytes.begin() + 32);
  if (found.Take(header, bytes)) {
    found.seen.emplace(header.packetHash, found.order.size());
    found.order.push_back(header.packetHash);
    found.orderLengths.push_back(header.length);
  }
  return Step::Next;
}

Step TakeRecovery(ScanWindow& window, std::uint64_t offset, const par2::Header& header, FoundPackets& found,
                  std::size_t volume, const StopCheck& stop) {
  std::array<std::byte, 4> exponentBytes{};
  if (header.length < kHeader + 4 || !window.Read(offset + kHeader, exponentBytes)) return Step::Search;
  FoundPackets::Recovery slice;
  for (int i = 0; i < 4; ++i) slice.exponent |= std::to_integer<std::uint32_t>(exponentBytes[i]) << (8 * i);
  if (slice.exponent > kLargestExponent) return Step::Search;
  const bool have = std::any_of(found.recovery.begin(), found.recovery.end(), [&](const auto& r) {
    return r.setId == header.setId && r.exponent == slice.exponent;
  });
  if (found.main && header.setId != found.setId) return Step::Next;
  if (have || (!found.main && found.recovery.size() >= kMostKeptBeforeMain)) return Step::Next;
  bool stopped = false;
  if (!PacketSound(window, offset, header, stop, stopped)) return stopped ? Step::Stop : Step::Search;
  slice.setId = header.setId;
  slice.volume = volume;
  slice.dataOffset = offset + kHeader + 4;
  slice.dataLength = header.length - kHeader - 4;
  found.recovery.push_back(slice);
  return Step::Next;
}

Step Consider(ScanWindow& window, std::uint64_t offset, const par2::Header& header, FoundPackets& found,
              std::size_t volume, const StopCheck& stop) {
  const par2::Kind kind = par2::KindOf(header.type);
  if (header.length > LargestOf(kind, found)) return Step::Search;
  switch (kind) {
    case par2::Kind::Main:
    case par2::Kind::FileDescription:
    case par2::Kind::SliceChecksums: return TakeCritical(window, offset, header, found, stop);
    case par2::Kind::RecoverySlice: return TakeRecovery(window, offset, header, found, volume, stop);
    case par2::Kind::Creator:
    case par2::Kind::Other: {
      bool stopped = false;
      if (PacketSound(window, offset, header, stop, stopped)) return Step::Next;
      return stopped ? Step::Stop : Step::Search;
    }
  }
  return Step::Search;
}

}  // namespace

bool FoundPackets::Wanted(const par2::Hash& packetSetId, const par2::Hash& fileId) const {
  if (!main) return keptBeforeMain < kMostKeptBeforeMain;
  return packetSetId == setId && fileIds.count(fileId) != 0;
}

bool FoundPackets::Seen(const par2::Hash& packetHash) {
  if (cursor < order.size() && order[cursor] == packetHash) {
    ++cursor;
    return true;
  }
  const auto at = seen.find(packetHash);
  if (at == seen.end()) return false;
  cursor = at->second + 1;
  return true;
}

std::uint64_t FoundPackets::NextInOrder(std::span<const std::byte> header) const {
  static constexpr char kMagic[8] = {'P', 'A', 'R', '2', 0, 'P', 'K', 'T'};
  if (cursor >= order.size() || header.size() < kHeader) return 0;
  std::uint64_t length = 0;
  for (int i = 0; i < 8; ++i) length |= std::to_integer<std::uint64_t>(header[8 + i]) << (8 * i);
  if (length != orderLengths[cursor] || std::memcmp(header.data(), kMagic, 8) != 0 ||
      std::memcmp(header.data() + 16, order[cursor].data(), 16) != 0) {
    return 0;
  }
  return length;
}

bool FoundPackets::Take(const par2::Header& header, std::vector<std::byte>& body) {
  switch (par2::KindOf(header.type)) {
    case par2::Kind::Main: {
      if (main) return false;
      auto parsed = par2::ParseMain(body);
      if (!parsed || parsed->fileIds.size() > kMostSlices || par2::SetIdOf(*parsed) != header.setId) return false;
      main = std::move(parsed);
      setId = header.setId;
      fileIds.insert(main->fileIds.begin(), main->fileIds.end());
      // What was kept of other sets, or of files the set does not list, goes.
      std::erase_if(descriptions, [&](const auto& d) { return !Wanted(d.first.first, d.first.second); });
      std::erase_if(checksums, [&](const auto& c) { return !Wanted(c.first.first, c.first.second); });
      std::erase_if(recovery, [&](const Recovery& r) { return r.setId != setId; });
      return true;
    }
    case par2::Kind::FileDescription: {
      auto file = par2::ParseFileDescription(body);
      if (!file || !Wanted(header.setId, file->fileId)) return false;
      keptBeforeMain += main ? 0 : 1;
      return descriptions.emplace(std::pair(header.setId, file->fileId), std::move(*file)).second;
    }
    case par2::Kind::SliceChecksums: {
      auto sums = par2::ParseSliceChecksums(body);
      if (!sums || !Wanted(header.setId, sums->fileId)) return false;
      keptBeforeMain += main ? 0 : 1;
      return checksums.emplace(std::pair(header.setId, sums->fileId), std::move(*sums)).second;
    }
    case par2::Kind::RecoverySlice:
    case par2::Kind::Creator:
    case par2::Kind::Other: return false;
  }
  return false;
}

std::uint64_t FoundPackets::SearchWindow() const {
  // A damaged slice larger than this loses the rest of its volume, which
  // only lowers how much can be rebuilt.
  const std::uint64_t slice = main ? std::min(main->sliceSize, kLargestUnknownSlice) : kLargestUnknownSlice;
  return kSearchBase + kHeader + 4 + std::max(slice, kLargestMain);
}

RecoveryError ScanVolume(const VolumeSource& volume, FoundPackets& found, const StopCheck& stop) {
  ScanWindow window(volume);
  const std::size_t index = found.volumes.size();
  found.volumes.push_back(volume.path());
  found.cursor = 0;
  const std::uint64_t size = volume.size();
  std::uint64_t wasted = 0;
  for (std::uint64_t offset = 0; size >= kHeader && offset <= size - kHeader && wasted <= kMostWasted;) {
    if (Stopped(stop)) return RecoveryError::Stopped();
    std::array<std::byte, par2::kHeaderBytes> headerBytes{};
    if (!window.Read(offset, headerBytes)) break;
    // Volumes repeat the critical packets in one order: the next kept one
    // is known by its header alone.
    if (const std::uint64_t length = found.NextInOrder(headerBytes); length > 0 && length <= size - offset) {
      ++found.cursor;
      offset += length;
      continue;
    }
    const auto header = par2::ParseHeader(headerBytes);
    Step step = Step::Search;
    if (header && header->length <= size - offset) step = Consider(window, offset, *header, found, index, stop);
    switch (step) {
      case Step::Next: offset += header->length; break;
      case Step::Stop: return RecoveryError::Stopped();
      case Step::Search: {
        // What hashing it may have read: a packet too large for its kind is not read.
        if (header && header->length <= size - offset && header->length <= LargestOf(par2::KindOf(header->type), found)) {
          wasted += header->length;
        }
        bool stopped = false;
        const std::uint64_t next = NextMagic(window, offset + 1, found.SearchWindow(), stop, stopped);
        if (stopped) return RecoveryError::Stopped();
        wasted += next - offset;
        offset = next;
        break;
      }
    }
  }
  return {};
}

}  // namespace velto
