#include <algorithm>
#include <cerrno>

#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {
namespace {

constexpr std::size_t kReadChunk = 4 * 1024 * 1024;

}  // namespace

RecoveryError RecoverySet::Assess(Assessment& a, Check check, std::span<const std::size_t> alsoBad,
                                  const StopCheck& stop) const {
  const std::size_t totalSlices = files_.empty() ? 0 : files_.back().firstSlice + files_.back().sliceCount;
  a = Assessment();
  a.conditions.assign(files_.size(), Condition::Intact);
  a.reasons.assign(files_.size(), {});
  a.badSlices.assign(totalSlices, false);
  a.recoverySlices = recovery_.size();
  std::vector<std::byte> buffer;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    if (stop && stop()) return RecoveryError::Stopped();
    const File& entry = files_[f];
    const auto markAll = [&] {
      for (std::size_t k = 0; k < entry.sliceCount; ++k) a.badSlices[entry.firstSlice + k] = true;
    };
    const auto unreadable = [&](const RecoveryError& error) {
      a.conditions[f] = Condition::Unreadable;
      a.reasons[f] = error.reason;
      markAll();
    };
    InputFile file;
    if (const RecoveryError error = file.Open(JoinPath(folder_, entry.name)); error.failed()) {
      if (error.systemError == ENOENT || error.systemError == ENOTDIR) {
        a.conditions[f] = Condition::Missing;
        markAll();
      } else {
        unreadable(error);
      }
    } else {
      if (file.size() != entry.length) a.conditions[f] = Condition::WrongSize;
      if (std::find(alsoBad.begin(), alsoBad.end(), f) != alsoBad.end()) {
        if (a.conditions[f] == Condition::Intact) a.conditions[f] = Condition::Damaged;
        markAll();
      } else if (check == Check::Contents || a.conditions[f] == Condition::WrongSize) {
        const par2::SliceChecksums& sums = description_.checksums[f];
        const bool perSlice = sums.slices.size() == entry.sliceCount;
        par2::Md5 whole;
        buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(SliceSize(), kReadChunk)));
        for (std::size_t k = 0; k < entry.sliceCount && a.conditions[f] != Condition::Unreadable; ++k) {
          const std::uint64_t start = k * SliceSize();
          const std::uint64_t expected = std::min(SliceSize(), entry.length - start);
          par2::Md5 md5;
          bool complete = true;
          for (std::uint64_t at = 0; at < expected && complete;) {
            if (stop && stop()) return RecoveryError::Stopped();
            const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), expected - at));
            std::size_t got = 0;
            if (const RecoveryError error = file.ReadAt(start + at, std::span(buffer.data(), want), got);
                error.failed()) {
              if (a.conditions[f] != Condition::Unreadable) unreadable(error);
              got = 0;
            }
            complete = a.conditions[f] != Condition::Unreadable && got == want;
            md5.Update(buffer.data(), got);
            whole.Update(buffer.data(), got);
            at += got;
          }
          md5.UpdateZeros(SliceSize() - expected);
          const bool good = complete && (!perSlice || md5.Finish() == sums.slices[k].md5);
          if (!good) a.badSlices[entry.firstSlice + k] = true;
        }
        if (!perSlice && whole.Finish() != description_.files[f].fileHash) markAll();
        if (a.conditions[f] == Condition::Intact &&
            std::any_of(a.badSlices.begin() + static_cast<std::ptrdiff_t>(entry.firstSlice),
                        a.badSlices.begin() + static_cast<std::ptrdiff_t>(entry.firstSlice + entry.sliceCount),
                        [](bool bad) { return bad; })) {
          a.conditions[f] = Condition::Damaged;
        }
      }
    }
    if (a.conditions[f] != Condition::Intact) a.badFiles.push_back(f);
  }
  a.badSliceCount = static_cast<std::size_t>(std::count(a.badSlices.begin(), a.badSlices.end(), true));
  return {};
}

}  // namespace velto
