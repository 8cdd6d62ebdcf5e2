#include <algorithm>
#include <new>

#include "recovery/Gf16Matrix.h"
#include "recovery/Gf16Region.h"
#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {
namespace {

constexpr std::size_t kCopyChunk = 4 * 1024 * 1024;
// The matrix work grows with the cube of the lost slices: more than this
// many (our sets have at most 255 recovery slices) is refused rather than
// left to run for hours over a set a few megabytes long.
constexpr std::size_t kMostLostSlices = 256;
// Recovery slices tried beyond the count needed, for rows that turn out dependent.
constexpr std::size_t kSpareRows = 64;

std::string CountText(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Whether a rebuilt slice has the checksums the set gives for it.
RecoveryError CheckRebuiltSlice(const std::string& path, const par2::SliceChecksums& sums, std::size_t slice,
                                par2::Md5& md5, std::uint32_t crc) {
  if (slice >= sums.slices.size()) {
    return RecoveryError::Data(path, "The recovery data has no checksums to check the rebuilt bytes against.");
  }
  if (md5.Finish() != sums.slices[slice].md5 || crc != sums.slices[slice].crc32) {
    RecoveryError error = RecoveryError::Data(path, "The rebuilt bytes differ from the recovery data's own "
                                                    "checksums; the recovery data is damaged or of another file.");
    error.rebuiltWrong = true;
    return error;
  }
  return {};
}

}  // namespace

RecoveryError RecoverySet::Rebuild(const Assessment& a, std::span<const std::size_t> files, const Sink& sink,
                                   std::uint64_t memoryBudget, const RecoveryProgress& progress) const {
  if (a.badSlices.size() != (files_.empty() ? 0 : files_.back().firstSlice + files_.back().sliceCount)) {
    return RecoveryError::Data(folder_, "The assessment is not of this recovery set.");
  }
  try {
    return RebuildChecked(a, files, sink, memoryBudget, progress);
  } catch (const std::bad_alloc&) {
    return RecoveryError::Data(folder_, "There is not enough memory to rebuild the lost pieces.");
  }
}

RecoveryError RecoverySet::RebuildChecked(const Assessment& a, std::span<const std::size_t> wantedFiles,
                                          const Sink& sink, std::uint64_t memoryBudget,
                                          const RecoveryProgress& progress) const {
  const std::uint64_t sliceSize = SliceSize();
  std::vector<std::size_t> missing;
  for (std::size_t s = 0; s < a.badSlices.size(); ++s) {
    if (a.badSlices[s]) missing.push_back(s);
  }
  if (missing.size() > recovery_.size()) {
    return RecoveryError::Data(folder_, CountText(missing.size(), "slice is", "slices are") +
                                            " lost; the recovery data can rebuild " +
                                            std::to_string(recovery_.size()) + ".");
  }
  if (missing.size() > kMostLostSlices) {
    return RecoveryError::Data(folder_, CountText(missing.size(), "slice is", "slices are") +
                                            " lost; more than " + std::to_string(kMostLostSlices) +
                                            " are not rebuilt.");
  }
  std::vector<std::size_t> sliceFile(a.badSlices.size());
  for (std::size_t f = 0; f < files_.size(); ++f) {
    for (std::size_t k = 0; k < files_[f].sliceCount; ++k) sliceFile[files_[f].firstSlice + k] = f;
  }
  // The lost slices of the wanted files, as positions in `missing`.
  std::vector<std::size_t> wanted;
  for (std::size_t m = 0; m < missing.size(); ++m) {
    if (std::find(wantedFiles.begin(), wantedFiles.end(), sliceFile[missing[m]]) != wantedFiles.end()) {
      wanted.push_back(m);
    }
  }

  if (!wanted.empty()) {
    // Recovery slice r is the sum of c_i^e_r * slice_i. Choose as many
    // independent ones as slices are lost, and invert their part over the
    // lost slices: the lost slices are then sums over what is left.
    gf16::Matrix rows;
    for (const RecoverySlice& r : recovery_) {
      if (rows.size() == missing.size() + kSpareRows) break;
      std::vector<gf16::Element> row;
      for (std::size_t s : missing) row.push_back(gf16::Power(gf16::InputConstant(s), r.exponent));
      rows.push_back(std::move(row));
    }
    const auto chosen = gf16::IndependentRows(rows, missing.size());
    if (!chosen) {
      return RecoveryError::Data(folder_, "The recovery slices present cannot rebuild these slices.");
    }
    gf16::Matrix square;
    for (std::size_t r : *chosen) square.push_back(rows[r]);
    const auto inverse = gf16::Inverted(square);
    if (!inverse) return RecoveryError::Data(folder_, "The recovery slices present cannot rebuild these slices.");

    // What the stripes read in all: every sound slice's bytes, and the
    // chosen recovery slices whole.
    std::uint64_t total = chosen->size() * sliceSize;
    for (std::size_t s = 0; s < a.badSlices.size(); ++s) {
      if (a.badSlices[s]) continue;
      const File& entry = files_[sliceFile[s]];
      total += std::min(sliceSize, entry.length - (s - entry.firstSlice) * sliceSize);
    }
    std::uint64_t done = 0;
    const std::uint64_t stripe =
        std::max<std::uint64_t>(4096, memoryBudget / (wanted.size() + 1) / 64 * 64);
    const std::size_t width = static_cast<std::size_t>(std::min(stripe, sliceSize));
    std::vector<std::vector<std::byte>> sums(wanted.size(), std::vector<std::byte>(width));
    std::vector<par2::Md5> rebuiltMd5(wanted.size());
    std::vector<std::uint32_t> rebuiltCrc(wanted.size(), 0);
    std::vector<std::byte> input(width);
    for (std::uint64_t start = 0; start < sliceSize; start += width) {
      const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(width, sliceSize - start));
      for (auto& sum : sums) std::fill(sum.begin(), sum.end(), std::byte{0});
      const auto addInput = [&](const std::string& path, std::uint64_t offset, std::size_t want,
                                const std::vector<gf16::Element>& factors) -> RecoveryError {
        InputFile file;
        if (auto error = file.Open(path); error.failed()) return error;
        std::size_t got = 0;
        if (auto error = file.ReadAt(offset, std::span(input.data(), want), got); error.failed()) return error;
        if (got != want) return RecoveryError::Data(path, "The file changed while the lost slices were rebuilt.");
        done += want;
        if (progress && !progress(done, total)) return RecoveryError::Stopped();
        const std::size_t even = (want + 1) / 2 * 2;
        if (even > want) input[want] = std::byte{0};
        for (std::size_t w = 0; w < wanted.size(); ++w) {
          gf16::RegionMultiplier(factors[w]).MulAdd(input.data(), sums[w].data(), even);
        }
        return {};
      };
      std::vector<gf16::Element> factors(wanted.size());
      std::vector<gf16::Element> powers(chosen->size());
      for (std::size_t s = 0; s < a.badSlices.size(); ++s) {
        if (a.badSlices[s]) continue;
        const File& entry = files_[sliceFile[s]];
        const std::uint64_t offset = (s - entry.firstSlice) * sliceSize + start;
        if (offset >= entry.length) continue;  // only padding there
        const gf16::Element constant = gf16::InputConstant(s);
        for (std::size_t j = 0; j < chosen->size(); ++j) powers[j] = gf16::Power(constant, recovery_[(*chosen)[j]].exponent);
        for (std::size_t w = 0; w < wanted.size(); ++w) {
          gf16::Element factor = 0;
          for (std::size_t j = 0; j < chosen->size(); ++j) factor ^= gf16::Multiply((*inverse)[wanted[w]][j], powers[j]);
          factors[w] = factor;
        }
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, entry.length - offset));
        if (auto error = addInput(JoinPath(folder_, entry.name), offset, want, factors); error.failed()) {
          return error;
        }
      }
      for (std::size_t j = 0; j < chosen->size(); ++j) {
        const RecoverySlice& r = recovery_[(*chosen)[j]];
        for (std::size_t w = 0; w < wanted.size(); ++w) factors[w] = (*inverse)[wanted[w]][j];
        if (auto error = addInput(r.path, r.dataOffset + start, count, factors); error.failed()) return error;
      }
      for (std::size_t w = 0; w < wanted.size(); ++w) {
        rebuiltMd5[w].Update(sums[w].data(), count);
        rebuiltCrc[w] = par2::Crc32Update(rebuiltCrc[w], std::span(sums[w].data(), count));
        const std::size_t s = missing[wanted[w]];
        const File& entry = files_[sliceFile[s]];
        const std::uint64_t offset = (s - entry.firstSlice) * sliceSize + start;
        if (offset >= entry.length) continue;
        const std::size_t give = static_cast<std::size_t>(std::min<std::uint64_t>(count, entry.length - offset));
        if (auto error = sink(sliceFile[s], offset, std::span(sums[w].data(), give)); error.failed()) {
          return error;
        }
      }
    }

    for (std::size_t w = 0; w < wanted.size(); ++w) {
      const std::size_t s = missing[wanted[w]];
      const File& entry = files_[sliceFile[s]];
      if (auto error = CheckRebuiltSlice(JoinPath(folder_, entry.name), description_.checksums[sliceFile[s]],
                                         s - entry.firstSlice, rebuiltMd5[w], rebuiltCrc[w]);
          error.failed()) {
        return error;
      }
    }
  }

  // The wanted files' sound slices come from the files themselves.
  std::vector<std::byte> buffer;
  for (std::size_t f : wantedFiles) {
    const File& entry = files_[f];
    InputFile file;
    bool opened = false;
    for (std::size_t k = 0; k < entry.sliceCount; ++k) {
      if (a.badSlices[entry.firstSlice + k]) continue;
      if (!opened) {
        if (auto error = file.Open(JoinPath(folder_, entry.name)); error.failed()) return error;
        opened = true;
        buffer.resize(kCopyChunk);
      }
      const std::uint64_t start = k * sliceSize;
      const std::uint64_t end = std::min(entry.length, start + sliceSize);
      for (std::uint64_t at = start; at < end;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
        std::size_t got = 0;
        if (auto error = file.ReadAt(at, std::span(buffer.data(), want), got); error.failed()) return error;
        if (got != want) return RecoveryError::Data(file.path(), "The file changed while it was rebuilt.");
        if (progress && !progress(0, 0)) return RecoveryError::Stopped();
        if (auto error = sink(f, at, std::span(buffer.data(), got)); error.failed()) return error;
        at += got;
      }
    }
  }
  return {};
}

}  // namespace velto
