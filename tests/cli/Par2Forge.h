#pragma once

// Reads a recovery set's packets into values a test can alter, and writes
// them back signed as a careful attacker would: file ids, the set id and
// every packet's MD5 made to match, so that each packet passes its own check
// and only the loader's sense can refuse it.

#include <cstdint>
#include <string>
#include <vector>

#include "recovery/Par2Packets.h"
#include "recovery/SetDescription.h"

namespace velto::test {

struct ForgedSet {
  struct Volume {
    std::string name;
    std::vector<std::uint32_t> exponents;
    std::vector<std::vector<std::byte>> slices;  // as exponents
  };
  par2::MainPacket main;
  std::vector<par2::FileDescription> files;  // as main.fileIds
  std::vector<par2::SliceChecksums> checksums;
  std::vector<Volume> volumes;  // the index first, with no slices
  bool keepIds = false;         // write the file ids as they are, not as computed
};

// The packets of "NAME.par2" and every "NAME.vol*.par2" in `folder`.
ForgedSet ReadForgedSet(const std::string& folder, const std::string& name);
// Writes each volume again: its slices, then every critical packet.
void WriteForgedSet(const std::string& folder, const ForgedSet& set);
// One file of packets as they are, for seeds and crafted volumes.
std::vector<std::byte> CriticalPacketsOf(const ForgedSet& set);

}  // namespace velto::test
