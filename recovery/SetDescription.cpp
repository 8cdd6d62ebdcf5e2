/*
 * Builds the critical description of a recovery set and the names of its files. Seal orders the
 * files by id and derives the set id from the main packet, and CriticalPackets stamps that id on
 * every packet, so Seal must run once the files and slice size are final and before any packet is
 * made.
 */
#include "recovery/SetDescription.h"

#include <algorithm>
#include <numeric>

namespace velto::par2 {

void SetDescription::Seal() {
  std::vector<std::size_t> order(files.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The indices are sorted, not the files, so each file's checksums can follow it under the same
  // index.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return FileIdLess(files[a].fileId, files[b].fileId);
  });
  std::vector<FileDescription> sortedFiles;
  std::vector<SliceChecksums> sortedChecksums;
  for (std::size_t i : order) {
    sortedFiles.push_back(std::move(files[i]));
    if (i < checksums.size()) sortedChecksums.push_back(std::move(checksums[i]));
  }
  files = std::move(sortedFiles);
  checksums = std::move(sortedChecksums);
  // The id comes from the main packet, which holds the slice size and the sorted file ids, so
  // changing either after Seal leaves the id stale.
  setId = SetIdOf(Main());
}

MainPacket SetDescription::Main() const {
  MainPacket main;
  main.sliceSize = sliceSize;
  for (const FileDescription& file : files) main.fileIds.push_back(file.fileId);
  return main;
}

std::size_t SetDescription::SliceCountOf(std::size_t file) const {
  // Rounds up: a length of 10 with slices of 4 gives (10 + 3) / 4 = 3 slices, and a length of 0
  // gives 0.
  return static_cast<std::size_t>((files[file].length + sliceSize - 1) / sliceSize);
}

std::vector<std::byte> CriticalPackets(const SetDescription& set) {
  std::vector<std::byte> out = MakePacket(set.setId, Kind::Main, MainBody(set.Main()));
  for (const FileDescription& file : set.files) {
    const auto packet = MakePacket(set.setId, Kind::FileDescription, FileDescriptionBody(file));
    out.insert(out.end(), packet.begin(), packet.end());
  }
  for (const SliceChecksums& checksums : set.checksums) {
    const auto packet = MakePacket(set.setId, Kind::SliceChecksums, SliceChecksumsBody(checksums));
    out.insert(out.end(), packet.begin(), packet.end());
  }
  return out;
}

std::vector<std::byte> CreatorPacket(const Hash& setId) {
  return MakePacket(setId, Kind::Creator, CreatorBody("Created by Velto File Splitter 1.0."));
}

std::string IndexName(const std::string& setName) { return setName + ".par2"; }

std::string VolumeName(const std::string& setName, std::size_t exponent, std::size_t count) {
  // The number is as wide as the count of volumes, so the names sort.
  const std::size_t width = std::to_string(count).size();
  std::string number = std::to_string(exponent);
  // With 12 volumes the width is 2, so exponent 3 gives "NAME.vol03+1.par2".
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  return setName + ".vol" + number + "+1.par2";
}

bool IsVolumeName(const std::string& name, const std::string& setName) {
  const std::string prefix = setName + ".vol";
  const std::string suffix = ".par2";
  return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace velto::par2
