/*
 * Reads a PAR2 set from a folder into a ForgedSet for a test to edit, then writes it back with
 * file ids, set id and packet MD5s recomputed so each packet passes its own check. ReadForgedSet
 * walks the index file and then each volume, keeping the first main packet and the first
 * description and checksums per file id. WriteForgedSet seals a copy and gives every volume its
 * recovery slices followed by the same critical packets.
 */
#include "tests/cli/Par2Forge.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace velto::test {
namespace {

std::vector<std::byte> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
  return bytes;
}

void WriteAll(const std::string& path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open or a short write both throw.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void Append(std::vector<std::byte>& out, const std::vector<std::byte>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

void ReadVolume(const std::string& path, ForgedSet& set, ForgedSet::Volume& volume,
                std::map<par2::Hash, par2::FileDescription>& files,
                std::map<par2::Hash, par2::SliceChecksums>& checksums, bool& haveMain) {
  const std::vector<std::byte> bytes = ReadAll(path);
  // Stops once fewer than a header's bytes remain, so a trailing partial header is ignored.
  for (std::size_t at = 0; at + par2::kHeaderBytes <= bytes.size();) {
    const auto header = par2::ParseHeader(std::span(bytes).subspan(at, par2::kHeaderBytes));
    // A length past the end of the file throws instead of reading beyond the buffer.
    if (!header || header->length > bytes.size() - at) throw std::runtime_error("bad packet in " + path);
    const auto body = std::span(bytes).subspan(at + par2::kHeaderBytes, header->length - par2::kHeaderBytes);
    switch (par2::KindOf(header->type)) {
      case par2::Kind::Main:
        // Each volume repeats the main packet; only the first one read is kept.
        if (!haveMain) set.main = *par2::ParseMain(body);
        haveMain = true;
        break;
      case par2::Kind::FileDescription: {
        auto file = *par2::ParseFileDescription(body);
        // emplace keeps the first packet seen for each file id and drops repeats.
        files.emplace(file.fileId, file);
        break;
      }
      case par2::Kind::SliceChecksums: {
        auto sums = *par2::ParseSliceChecksums(body);
        checksums.emplace(sums.fileId, sums);
        break;
      }
      case par2::Kind::RecoverySlice: {
        std::uint32_t exponent = 0;
        // The first 4 body bytes are the little-endian exponent; the rest is the slice.
        for (int i = 0; i < 4; ++i) exponent |= std::to_integer<std::uint32_t>(body[i]) << (8 * i);
        volume.exponents.push_back(exponent);
        volume.slices.emplace_back(body.begin() + 4, body.end());
        break;
      }
      case par2::Kind::Creator:
      case par2::Kind::Other: break;
    }
    at += header->length;
  }
}

}  // namespace

ForgedSet ReadForgedSet(const std::string& folder, const std::string& name) {
  ForgedSet set;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (par2::IsVolumeName(file, name)) names.push_back(file);
  }
  std::sort(names.begin(), names.end());
  // The index file goes first, so volumes[0] is the index and the sorted volume names follow.
  names.insert(names.begin(), par2::IndexName(name));
  std::map<par2::Hash, par2::FileDescription> files;
  std::map<par2::Hash, par2::SliceChecksums> checksums;
  bool haveMain = false;
  for (const std::string& file : names) {
    ForgedSet::Volume volume;
    volume.name = file;
    ReadVolume(folder + "/" + file, set, volume, files, checksums, haveMain);
    set.volumes.push_back(std::move(volume));
  }
  for (const par2::Hash& id : set.main.fileIds) {
    // at throws when the main packet lists an id with no description; a file without checksums
    // gets an empty list instead.
    set.files.push_back(files.at(id));
    set.checksums.push_back(checksums.count(id) ? checksums.at(id) : par2::SliceChecksums{id, {}});
  }
  return set;
}

namespace {

// The ids as the careful attacker computes them, and the set id over them.
par2::Hash Seal(ForgedSet& set) {
  for (std::size_t i = 0; i < set.files.size(); ++i) {
    par2::FileDescription& file = set.files[i];
    // Recomputing the id from hash, length and name keeps edited fields consistent; the id is
    // copied by position into main and the checksums before the set id is taken from main.
    if (!set.keepIds) file.fileId = par2::FileIdOf(file.first16kHash, file.length, file.name);
    if (i < set.main.fileIds.size()) set.main.fileIds[i] = file.fileId;
    if (i < set.checksums.size()) set.checksums[i].fileId = file.fileId;
  }
  return par2::SetIdOf(set.main);
}

}  // namespace

std::vector<std::byte> CriticalPacketsOf(const ForgedSet& original) {
  ForgedSet set = original;
  const par2::Hash setId = Seal(set);
  std::vector<std::byte> out = par2::MakePacket(setId, par2::Kind::Main, par2::MainBody(set.main));
  for (const auto& file : set.files) {
    Append(out, par2::MakePacket(setId, par2::Kind::FileDescription, par2::FileDescriptionBody(file)));
  }
  for (const auto& sums : set.checksums) {
    Append(out, par2::MakePacket(setId, par2::Kind::SliceChecksums, par2::SliceChecksumsBody(sums)));
  }
  return out;
}

void WriteForgedSet(const std::string& folder, const ForgedSet& original) {
  ForgedSet set = original;
  const par2::Hash setId = Seal(set);
  // CriticalPacketsOf seals again, but the ids already are what Seal gives, so its set id equals
  // setId.
  const std::vector<std::byte> critical = CriticalPacketsOf(set);
  for (const ForgedSet::Volume& volume : set.volumes) {
    std::vector<std::byte> out;
    for (std::size_t s = 0; s < volume.slices.size(); ++s) {
      std::vector<std::byte> body(4);
      // Little-endian, mirroring ReadVolume.
      for (int i = 0; i < 4; ++i) body[i] = static_cast<std::byte>(volume.exponents[s] >> (8 * i));
      Append(body, volume.slices[s]);
      Append(out, par2::MakePacket(setId, par2::Kind::RecoverySlice, body));
    }
    Append(out, critical);
    // Each volume file is truncated and rewritten, so anything else it held is gone.
    WriteAll(folder + "/" + volume.name, out);
  }
}

}  // namespace velto::test
