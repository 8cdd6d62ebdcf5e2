/*
 * Fills `heads` with one MD5 per piece of the coming split, hashing up to kLanes pieces' leading
 * bytes together in each pass. A failed read, a short read or a give-up ends the work early.
 */
#include "engine/recovery/SourceHeads.h"

#include <algorithm>
#include <vector>

#include "platform/files/BulkWrites.h"
#include "recovery/Md5Lanes.h"
#include "recovery/Par2Packets.h"
#include "recovery/RecoveryWriter.h"

namespace velto {

HeadsRead ReadSourceHeads(HANDLE source, std::int64_t pieceSize, std::int64_t length,
                          const std::function<bool()>& giveUp, std::vector<par2::Hash>& heads) {
  constexpr std::size_t kLanes = par2::Md5Lanes::kCount;
  // The count is rounded up: length 10 and pieceSize 4 give 3 pieces of 4, 4 and 2 bytes.
  // pieceSize must be above zero, and length 0 gives no heads.
  const std::int64_t count = (length + pieceSize - 1) / pieceSize;
  heads.assign(static_cast<std::size_t>(count), {});
  std::vector<std::byte> buffer(kLanes * par2::kFirstHashBytes);
  par2::Md5Lanes lanes;
  for (std::int64_t first = 0; first < count; first += static_cast<std::int64_t>(kLanes)) {
    if (giveUp()) return HeadsRead::Cancelled;
    const auto used = static_cast<std::size_t>(std::min<std::int64_t>(kLanes, count - first));
    par2::Md5Lanes::Inputs inputs{};
    for (std::size_t l = 0; l < used; ++l) {
      const std::int64_t start = (first + static_cast<std::int64_t>(l)) * pieceSize;
      const auto want = static_cast<DWORD>(
          RecoveryWriter::HeadBytes(static_cast<std::uint64_t>(std::min(pieceSize, length - start))));
      std::byte* into = buffer.data() + l * par2::kFirstHashBytes;
      DWORD got = 0;
      if (!ReadFileAt(source, start, into, want, &got)) return HeadsRead::ReadFailed;
      // Fewer bytes than the piece's head means the source is shorter than `length`.
      if (got != want) return HeadsRead::SourceEnded;
      lanes.Reset(l);
      inputs[l] = std::span<const std::byte>(into, want);
    }
    lanes.Update(inputs);
    for (std::size_t l = 0; l < used; ++l) heads[static_cast<std::size_t>(first) + l] = lanes.Digest(l);
  }
  return HeadsRead::Read;
}

}  // namespace velto
