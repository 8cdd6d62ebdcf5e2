// A whole recovery set in memory: the lengths of the pieces, then the index
// and the volumes, each part after the marker "VELTOVOL". Loads it, checks
// what the loader promises, and assesses and rebuilds against a folder that
// holds no pieces (so every read of a piece fails, as for lost pieces).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/Verify.h"
#include "recovery/RecoverySet.h"

namespace {

constexpr char kMarker[] = "VELTOVOL";
constexpr std::size_t kMarkerBytes = sizeof(kMarker) - 1;

std::vector<std::span<const std::byte>> Parts(std::span<const std::byte> input) {
  std::vector<std::span<const std::byte>> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at + kMarkerBytes <= input.size();) {
    if (std::memcmp(input.data() + at, kMarker, kMarkerBytes) == 0) {
      parts.push_back(input.subspan(start, at - start));
      at += kMarkerBytes;
      start = at;
    } else {
      ++at;
    }
  }
  parts.push_back(input.subspan(start));
  return parts;
}

std::vector<std::uint64_t> Lengths(std::span<const std::byte> part) {
  std::vector<std::uint64_t> lengths;
  for (std::size_t at = 0; at + 8 <= part.size(); at += 8) {
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i) length |= std::to_integer<std::uint64_t>(part[at + i]) << (8 * i);
    lengths.push_back(length);
  }
  return lengths;
}

// What a loaded set promises its users.
void CheckLoaded(const velto::RecoverySet& set) {
  std::size_t slices = 0;
  std::uint64_t longest = 0;
  for (std::size_t f = 0; f < set.Files().size(); ++f) {
    const velto::RecoverySet::File& file = set.Files()[f];
    VELTO_VERIFY(file.firstSlice == slices);
    VELTO_VERIFY(file.sliceCount == file.length / set.SliceSize() + (file.length % set.SliceSize() != 0));
    VELTO_VERIFY(set.FileIndex(file.name) == f);
    VELTO_VERIFY(file.name.find('/') == std::string::npos && file.name != ".." && file.name != ".");
    slices += file.sliceCount;
    longest = std::max(longest, file.length);
  }
  VELTO_VERIFY(!set.Files().empty() && slices <= 32768);
  VELTO_VERIFY(longest == 0 || set.SliceSize() <= longest + 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = Parts(std::as_bytes(std::span(data, size)));
  std::vector<velto::MemoryVolume> volumes;
  for (std::size_t p = 1; p < parts.size(); ++p) {
    volumes.emplace_back(p == 1 ? "set.par2" : "set.vol" + std::to_string(p) + ".par2", parts[p]);
  }
  velto::RecoverySet set;
  if (velto::RecoverySet::LoadVolumes("/nonexistent-fuzz-folder", volumes, set).failed()) return 0;
  CheckLoaded(set);
  if (set.CheckAgainstPieces(Lengths(parts[0]), "set.par2").failed()) return 0;
  velto::RecoverySet::Assessment assessment;
  if (set.Assess(assessment, velto::RecoverySet::Check::Sizes).failed()) return 0;
  VELTO_VERIFY(assessment.badFiles.size() == set.Files().size());  // none is there
  std::vector<std::size_t> files;
  for (std::size_t f = 0; f < set.Files().size() && f < 4; ++f) files.push_back(f);
  const auto sink = [&](std::size_t file, std::uint64_t offset, std::span<const std::byte> bytes) {
    VELTO_VERIFY(file < set.Files().size());
    VELTO_VERIFY(offset <= set.Files()[file].length && bytes.size() <= set.Files()[file].length - offset);
    return velto::RecoveryError{};
  };
  // Reads of the recovery data fail too (its volumes are in memory), so
  // this stops at the first read, after the matrix work.
  set.Rebuild(assessment, files, sink, 1 << 20);
  return 0;
}
