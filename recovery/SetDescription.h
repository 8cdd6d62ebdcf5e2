#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "recovery/Par2Packets.h"

namespace velto::par2 {

// What the critical packets of a set say: the slice size, the files in slice
// order, their checksums, and the set id that binds them.
struct SetDescription {
  Hash setId{};
  std::uint64_t sliceSize = 0;
  std::vector<FileDescription> files;    // in slice order
  std::vector<SliceChecksums> checksums;  // same order

  // Orders the files by id, fills the set id; call once the files are known.
  void Seal();
  MainPacket Main() const;
  std::size_t SliceCountOf(std::size_t file) const;
};

// The main, file description and slice checksum packets, in the order the
// stock tool writes them.
std::vector<std::byte> CriticalPackets(const SetDescription& set);
std::vector<std::byte> CreatorPacket(const Hash& setId);

// The index file's name and the name of the volume that holds the recovery
// slice `exponent` of `count`: "NAME.par2", "NAME.vol0+1.par2" and, from 10
// volumes on, "NAME.vol00+1.par2", as the stock tool names one-slice volumes.
std::string IndexName(const std::string& setName);
std::string VolumeName(const std::string& setName, std::size_t exponent, std::size_t count);
// Whether `name` is a volume of the set by its shape, "NAME.vol<...>.par2",
// whoever wrote it (the stock tool numbers volumes its own way).
bool IsVolumeName(const std::string& name, const std::string& setName);

}  // namespace velto::par2
