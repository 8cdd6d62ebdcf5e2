/*
 * Builds a RecoverySet from PAR 2.0 packets. Load lists the folder for the set's volumes and
 * LoadVolumes takes them from memory; both gather packets through ScanVolume into FoundPackets,
 * which Assemble then turns into the set. Assemble checks the main packet and adds each listed
 * file through AddFile, in the main packet's order. AddFile validates the file and gives it the
 * next run of slice numbers, and Assemble then keeps one recovery slice per exponent. Running out
 * of memory resets the set, while other failures return with the set partly filled.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

#include "recovery/FoundPackets.h"
#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {
namespace {

// Cap on the slices of all files together; AddFile keeps the running total within it.
constexpr std::size_t kMostSlices = 32768;
// A described length must fit a signed 64-bit value.
constexpr std::uint64_t kLongestFile = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// Accepts only a bare name inside the folder: not empty, not "." or "..", with no separator of
// either kind and no embedded NUL.
bool SafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

RecoveryError OutOfMemory(const std::string& where) {
  return RecoveryError::Data(
      where, VELTO_RECOVERY_TEXT("velto::RecoveryError", "There is not enough memory to read the recovery data."));
}

// Rounds up to a multiple of 4, so 10 gives 12 and 8 stays 8.
std::uint64_t RoundUpTo4(std::uint64_t length) { return length + (4 - length % 4) % 4; }

}  // namespace

RecoveryError RecoverySet::Load(const std::string& folder, const std::string& setName, RecoverySet& set,
                                const StopCheck& stop) {
  // Reset first so that nothing from an earlier set survives into this one.
  set = RecoverySet();
  set.folder_ = folder;
  const std::string where = JoinPath(folder, par2::IndexName(setName));
  try {
    std::vector<std::string> volumes;
    std::error_code error;
    // The error_code form reports a failing folder listing as a value instead of throwing. An
    // empty folder name means the current directory.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error)) {
      if (stop && stop()) return RecoveryError::Stopped();
      const std::string name = it->path().filename().string();
      if (par2::IsVolumeName(name, setName)) volumes.push_back(name);
    }
    if (error) return RecoveryError::FromErrno(folder, error.value());
    // The volumes are read in name order after the index, which goes first whether or not the
    // listing held it. A missing index is skipped like any volume that cannot be opened.
    std::sort(volumes.begin(), volumes.end());
    volumes.insert(volumes.begin(), par2::IndexName(setName));

    FoundPackets found;
    for (const std::string& name : volumes) {
      InputFile file;
      if (file.Open(JoinPath(folder, name)).failed()) continue;  // an unreadable volume is one we do not have
      // A failure ScanVolume returns, such as Stopped, ends the whole load.
      if (auto scanned = ScanVolume(FileVolume(file), found, stop); scanned.failed()) return scanned;
    }
    return set.Assemble(found, where);
  } catch (const std::bad_alloc&) {
    set = RecoverySet();
    return OutOfMemory(where);
  }
}

RecoveryError RecoverySet::LoadVolumes(const std::string& folder, std::span<const MemoryVolume> volumes,
                                       RecoverySet& set) {
  set = RecoverySet();
  set.folder_ = folder;
  const std::string where = volumes.empty() ? folder : volumes.front().path();
  try {
    FoundPackets found;
    // The error each scan returns is not looked at; Assemble alone decides whether enough was
    // found.
    for (const MemoryVolume& volume : volumes) ScanVolume(volume, found, {});
    return set.Assemble(found, where);
  } catch (const std::bad_alloc&) {
    set = RecoverySet();
    return OutOfMemory(where);
  }
}

RecoveryError RecoverySet::Assemble(const FoundPackets& found, const std::string& where) {
  if (!found.main) {
    return RecoveryError::Data(
        where, VELTO_RECOVERY_TEXT("velto::RecoveryError", "No sound description of the recovery set was found."));
  }
  const par2::MainPacket& main = *found.main;
  if (main.fileIds.empty()) {
    return RecoveryError::Data(where,
                               VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set describes no files."));
  }
  // Duplicates are found on a sorted copy. The files themselves keep the main packet's order,
  // which fixes their slice numbers.
  std::vector<par2::Hash> ids = main.fileIds;
  std::sort(ids.begin(), ids.end());
  if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) {
    return RecoveryError::Data(where,
                               VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set lists a file twice."));
  }
  description_.setId = found.setId;
  // Set before the files are added, because AddFile divides by it.
  description_.sliceSize = main.sliceSize;
  for (const par2::Hash& id : main.fileIds) {
    // Descriptions and checksums are keyed by set id and file id. A missing description fails the
    // load, but missing checksums only leave the file without per-slice checks.
    const auto file = found.descriptions.find({found.setId, id});
    if (file == found.descriptions.end()) {
      return RecoveryError::Data(
          where, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set's description lacks a file."));
    }
    const auto sums = found.checksums.find({found.setId, id});
    if (auto error = AddFile(file->second, sums == found.checksums.end() ? nullptr : &sums->second, where);
        error.failed()) {
      return error;
    }
  }
  std::uint64_t longest = 0;
  for (const File& file : files_) longest = std::max(longest, file.length);
  // Each slice is hashed with its padding: a slice larger than every file
  // would have the padding, not the pieces, set the work.
  if (longest > 0 && main.sliceSize > RoundUpTo4(longest)) {
    return RecoveryError::Data(
        where,
        VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set's slice size is larger than any of its files."));
  }
  // Keyed by exponent, because emplace keeps the first slice found for each exponent and the map
  // orders them. So recovery_ ends in ascending exponent order with no repeats. Slices of another
  // set, or of a length other than the slice size, are left out.
  std::map<std::uint32_t, RecoverySlice> recovery;
  for (const FoundPackets::Recovery& r : found.recovery) {
    if (r.setId != found.setId || r.dataLength != main.sliceSize) continue;
    recovery.emplace(r.exponent, RecoverySlice{r.exponent, found.volumes[r.volume], r.dataOffset});
  }
  for (auto& [exponent, location] : recovery) recovery_.push_back(location);
  return {};
}

RecoveryError RecoverySet::AddFile(const par2::FileDescription& file, const par2::SliceChecksums* sums,
                                   const std::string& where) {
  if (!SafeName(file.name)) {
    return RecoveryError::Data(
        where, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set names a file outside its folder."));
  }
  // The id is recomputed from the description's own name, length and first-16 KiB hash, so a
  // description whose fields do not produce its id is rejected.
  if (par2::FileIdOf(file.first16kHash, file.length, file.name) != file.fileId) {
    return RecoveryError::Data(
        where, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set's description of %1 is not sound."),
        {file.name});
  }
  if (file.length > kLongestFile) {
    return RecoveryError::Data(
        where,
        VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set describes %1 as longer than any file can be."),
        {file.name});
  }
  // This file's slices start where the previous file's ended.
  const std::size_t first = files_.empty() ? 0 : files_.back().firstSlice + files_.back().sliceCount;
  // Ceiling division: length 10 with slice size 4 gives 2 + 1 = 3 slices, and an empty file has
  // none.
  const std::uint64_t slices = file.length / description_.sliceSize + (file.length % description_.sliceSize != 0);
  // Written as a subtraction so the sum cannot overflow. first never exceeds kMostSlices because
  // every earlier file passed this test.
  if (slices > kMostSlices - first) {
    return RecoveryError::Data(where,
                               VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set has too many slices."));
  }
  if (fileIndex_.count(file.name) != 0) {
    return RecoveryError::Data(where,
                               VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set names a file twice."));
  }
  // Checksums, when present, must cover exactly the file's slices; Assess relies on this to choose
  // between per-slice and whole-file checks.
  if (sums && sums->slices.size() != slices) {
    return RecoveryError::Data(
        where,
        VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set's checksums of %1 do not match its length."),
        {file.name});
  }
  description_.files.push_back(file);
  // A file without checksums gets an empty list, so description_.checksums stays parallel to
  // files_.
  description_.checksums.push_back(sums ? *sums : par2::SliceChecksums{file.fileId, {}});
  fileIndex_.emplace(file.name, files_.size());
  files_.push_back({file.name, file.length, first, static_cast<std::size_t>(slices)});
  return {};
}

RecoveryError RecoverySet::CheckAgainstPieces(std::span<const std::uint64_t> pieceLengths,
                                              const std::string& where) const {
  // With no pieces the longest is 0, so any file of non-zero length fails.
  const std::uint64_t longest = pieceLengths.empty() ? 0 : *std::max_element(pieceLengths.begin(), pieceLengths.end());
  for (const File& file : files_) {
    if (file.length > longest) {
      return RecoveryError::Data(where,
                                 VELTO_RECOVERY_TEXT("velto::RecoveryError",
                                                     "The recovery data describes %1 as %2 bytes, longer "
                                                     "than any piece beside it."),
                                 {file.name, std::to_string(file.length)});
    }
  }
  return {};
}

std::size_t RecoverySet::FileIndex(const std::string& name) const {
  const auto at = fileIndex_.find(name);
  return at == fileIndex_.end() ? files_.size() : at->second;
}

}  // namespace velto
