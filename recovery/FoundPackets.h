#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "recovery/Par2Packets.h"
#include "recovery/RecoveryError.h"
#include "recovery/VolumeSource.h"

namespace velto {

// The packets of a recovery set found in its volumes, each checked by its
// own MD5 before it is kept. Volumes repeat the critical packets, so each is
// kept once; once the set's main packet is known, only packets of that set
// and of its files are kept, and recovery slices are kept as locations, not
// bytes. What a volume claims never sets how much is read: a packet too
// large for its kind is passed over unread, and a search for the next packet
// through damage ends after the largest packet the set can hold.
struct FoundPackets {
  struct Recovery {
    par2::Hash setId{};
    std::uint32_t exponent = 0;
    std::size_t volume = 0;  // into `volumes`
    std::uint64_t dataOffset = 0;
    std::uint64_t dataLength = 0;
  };

  std::optional<par2::MainPacket> main;
  par2::Hash setId{};  // of `main`
  std::vector<std::string> volumes;
  // By set id and file id, the first sound one.
  using FileKey = std::pair<par2::Hash, par2::Hash>;
  std::map<FileKey, par2::FileDescription> descriptions;
  std::map<FileKey, par2::SliceChecksums> checksums;
  std::vector<Recovery> recovery;
  // MD5s are evenly spread: their first bytes are hash enough.
  struct HashOfMd5 {
    std::size_t operator()(const par2::Hash& hash) const {
      std::size_t value = 0;
      std::memcpy(&value, hash.data(), sizeof value);
      return value;
    }
  };
  // Packet hashes of the packets kept, with their place in `order`. Volumes
  // repeat the critical packets in one order, so the next is looked for
  // first at `cursor`, after the last one met.
  std::unordered_map<par2::Hash, std::size_t, HashOfMd5> seen;
  std::vector<par2::Hash> order;
  std::vector<std::uint64_t> orderLengths;  // the packets' lengths, as `order`
  std::size_t cursor = 0;
  std::unordered_set<par2::Hash, HashOfMd5> fileIds;  // of `main`
  std::size_t keptBeforeMain = 0;

  // A critical packet's sound body; returns whether it was kept.
  bool Take(const par2::Header& header, std::vector<std::byte>& body);
  bool Wanted(const par2::Hash& setId, const par2::Hash& fileId) const;
  // Whether a packet with this hash is kept already.
  bool Seen(const par2::Hash& packetHash);
  // The length of the packet whose header this is when it is the one kept
  // at `cursor` (the common case, read without parsing); 0 otherwise.
  std::uint64_t NextInOrder(std::span<const std::byte> header) const;
  std::uint64_t SearchWindow() const;
};

// Called often while scanning; true stops it (RecoveryError::Stopped()).
using StopCheck = std::function<bool()>;

// Adds the sound packets of one volume to `found`. Only a stop fails: an
// unreadable or damaged volume just adds less.
RecoveryError ScanVolume(const VolumeSource& volume, FoundPackets& found, const StopCheck& stop);

}  // namespace velto
