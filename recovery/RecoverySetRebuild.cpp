#include <algorithm>
#include <array>
#include <map>
#include <new>
#include <system_error>
#include <thread>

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
// Inputs are added a group at a time, a column at a time, as sums of
// products: each lost slice's column is read and written once per group, and
// the group's columns stay in the cache while every lost slice takes them.
constexpr std::size_t kGroup = 16;
constexpr std::size_t kColumn = 8 * 1024;
// A group's sums go to a second thread only from this much work on (bytes
// times lost slices): a thread costs tens of microseconds to start, so tiny
// slices are summed here alone.
constexpr std::uint64_t kShareFromBytes = 4ull << 20;

// Whether a rebuilt slice has the checksums the set gives for it.
RecoveryError CheckRebuiltSlice(const std::string& path, const par2::SliceChecksums& sums, std::size_t slice,
                                par2::Md5& md5, std::uint32_t crc) {
  if (slice >= sums.slices.size()) {
    return RecoveryError::Data(
        path, VELTO_RECOVERY_TEXT("velto::RecoveryError",
                                  "The recovery data has no checksums to check the rebuilt bytes against."));
  }
  if (md5.Finish() != sums.slices[slice].md5 || crc != sums.slices[slice].crc32) {
    RecoveryError error = RecoveryError::Data(
        path, VELTO_RECOVERY_TEXT("velto::RecoveryError",
                                  "The rebuilt bytes differ from the recovery data's own checksums; "
                                  "the recovery data is damaged or of another file."));
    error.rebuiltWrong = true;
    return error;
  }
  return {};
}

}  // namespace

RecoveryError RecoverySet::Rebuild(const Assessment& a, std::span<const std::size_t> files, const Sink& sink,
                                   std::uint64_t memoryBudget, const RecoveryProgress& progress) const {
  if (a.badSlices.size() != (files_.empty() ? 0 : files_.back().firstSlice + files_.back().sliceCount)) {
    return RecoveryError::Data(
        folder_, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The assessment is not of this recovery set."));
  }
  try {
    return RebuildChecked(a, files, sink, memoryBudget, progress);
  } catch (const std::bad_alloc&) {
    return RecoveryError::Data(
        folder_, VELTO_RECOVERY_TEXT("velto::RecoveryError", "There is not enough memory to rebuild the lost pieces."));
  }
}

// The lost slices of the wanted files, rebuilt stripe by stripe. Recovery
// slice r is the sum of c_i^e_r * slice_i: as many independent ones as
// slices are lost, inverted over the lost slices, give each lost slice as a
// sum over the sound slices and those recovery slices. The factors of that
// sum are worked out once, and the inputs stay open from stripe to stripe.
class RecoverySet::LostSlices {
 public:
  LostSlices(const RecoverySet& set, const Assessment& a) : set_(set), a_(a) {}

  // Which slices are lost and wanted, and each input's factors.
  RecoveryError Plan(std::span<const std::size_t> wantedFiles);
  bool empty() const { return wanted_.empty(); }
  RecoveryError Rebuild(const Sink& sink, std::uint64_t memoryBudget, const RecoveryProgress& progress);

 private:
  struct Input {
    std::string path;
    std::uint64_t base = 0;    // where the slice's bytes begin in the file
    std::uint64_t length = 0;  // its bytes there; the rest is zero padding
    std::vector<gf16::Element> factors;  // one per wanted lost slice
  };
  RecoveryError Refusal() const;
  RecoveryError ChooseRows();
  void ListInputs();
  RecoveryError Stripe(std::uint64_t start, std::size_t count, const Sink& sink);
  RecoveryError ReadGroup(std::span<const Input* const> group, std::uint64_t start, std::size_t count);
  void AddGroup(std::span<const Input* const> group, std::size_t count);
  // Lost slices [from, to) take the group's columns; `multipliers` holds
  // each lost slice's for every input of the group, slice after slice.
  void AddGroupInto(std::size_t inputs, std::size_t count, std::size_t from, std::size_t to,
                    const std::vector<gf16::RegionMultiplier>& multipliers);
  RecoveryError Deliver(std::uint64_t start, std::size_t count, const Sink& sink);
  RecoveryError CheckRebuilt();
  RecoveryError Read(const std::string& path, std::uint64_t offset, std::span<std::byte> bytes);

  // Inputs kept open across stripes, up to a number well inside the limit
  // of open files; beyond it, opened for each read.
  static constexpr std::size_t kMostOpen = 256;

  const RecoverySet& set_;
  const Assessment& a_;
  std::uint64_t sliceSize_ = 0;
  std::vector<std::size_t> sliceFile_;  // the file of each slice
  std::vector<std::size_t> missing_;    // the lost slices
  std::vector<std::size_t> wanted_;     // the lost slices of the wanted files, as places in missing_
  std::vector<std::size_t> chosen_;     // the recovery slices used
  gf16::Matrix inverse_;
  std::vector<Input> inputs_;
  std::map<std::string, InputFile> open_;
  std::vector<std::vector<std::byte>> sums_;
  std::vector<par2::Md5> md5_;
  std::vector<std::uint32_t> crc_;
  std::vector<std::byte> group_;  // kGroup inputs' stripes, stride_ apart
  std::size_t stride_ = 0;
  std::uint64_t done_ = 0;
  std::uint64_t total_ = 0;
  RecoveryProgress progress_;
};

RecoveryError RecoverySet::LostSlices::Plan(std::span<const std::size_t> wantedFiles) {
  sliceSize_ = set_.SliceSize();
  const std::vector<File>& files = set_.files_;
  sliceFile_.assign(a_.badSlices.size(), 0);
  for (std::size_t f = 0; f < files.size(); ++f) {
    for (std::size_t k = 0; k < files[f].sliceCount; ++k) sliceFile_[files[f].firstSlice + k] = f;
  }
  for (std::size_t s = 0; s < a_.badSlices.size(); ++s) {
    if (a_.badSlices[s]) missing_.push_back(s);
  }
  if (RecoveryError refusal = Refusal(); refusal.failed()) return refusal;
  for (std::size_t m = 0; m < missing_.size(); ++m) {
    if (std::find(wantedFiles.begin(), wantedFiles.end(), sliceFile_[missing_[m]]) != wantedFiles.end()) {
      wanted_.push_back(m);
    }
  }
  if (wanted_.empty()) return {};
  if (RecoveryError error = ChooseRows(); error.failed()) return error;
  ListInputs();
  return {};
}

RecoveryError RecoverySet::LostSlices::Refusal() const {
  if (missing_.size() > set_.recovery_.size()) {
    const char* wording =
        missing_.size() == 1
            ? VELTO_RECOVERY_TEXT("velto::RecoveryError", "%1 slice is lost; the recovery data can rebuild %2.")
            : VELTO_RECOVERY_TEXT("velto::RecoveryError", "%1 slices are lost; the recovery data can rebuild %2.");
    return RecoveryError::Data(set_.folder_, wording,
                               {std::to_string(missing_.size()), std::to_string(set_.recovery_.size())});
  }
  if (missing_.size() > kMostLostSlices) {
    // More than kMostLostSlices: never one.
    return RecoveryError::Data(
        set_.folder_, VELTO_RECOVERY_TEXT("velto::RecoveryError", "%1 slices are lost; more than %2 are not rebuilt."),
        {std::to_string(missing_.size()), std::to_string(kMostLostSlices)});
  }
  return {};
}

RecoveryError RecoverySet::LostSlices::ChooseRows() {
  gf16::Matrix rows;
  for (const RecoverySlice& r : set_.recovery_) {
    if (rows.size() == missing_.size() + kSpareRows) break;
    std::vector<gf16::Element> row;
    for (std::size_t s : missing_) row.push_back(gf16::Power(gf16::InputConstant(s), r.exponent));
    rows.push_back(std::move(row));
  }
  const auto chosen = gf16::IndependentRows(rows, missing_.size());
  if (!chosen) {
    return RecoveryError::Data(
        set_.folder_,
        VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery slices present cannot rebuild these slices."));
  }
  gf16::Matrix square;
  for (std::size_t r : *chosen) square.push_back(rows[r]);
  auto inverse = gf16::Inverted(square);
  if (!inverse) {
    return RecoveryError::Data(
        set_.folder_,
        VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery slices present cannot rebuild these slices."));
  }
  chosen_ = *chosen;
  inverse_ = std::move(*inverse);
  return {};
}

void RecoverySet::LostSlices::ListInputs() {
  std::vector<gf16::Element> powers(chosen_.size());
  for (std::size_t s = 0; s < a_.badSlices.size(); ++s) {
    if (a_.badSlices[s]) continue;
    const File& entry = set_.files_[sliceFile_[s]];
    const std::uint64_t base = (s - entry.firstSlice) * sliceSize_;
    if (base >= entry.length) continue;  // only padding there
    const gf16::Element constant = gf16::InputConstant(s);
    for (std::size_t j = 0; j < chosen_.size(); ++j) powers[j] = gf16::Power(constant, set_.recovery_[chosen_[j]].exponent);
    Input input{JoinPath(set_.folder_, entry.name), base, std::min(sliceSize_, entry.length - base), {}};
    for (const std::size_t w : wanted_) {
      gf16::Element factor = 0;
      for (std::size_t j = 0; j < chosen_.size(); ++j) factor ^= gf16::Multiply(inverse_[w][j], powers[j]);
      input.factors.push_back(factor);
    }
    inputs_.push_back(std::move(input));
  }
  for (std::size_t j = 0; j < chosen_.size(); ++j) {
    const RecoverySlice& r = set_.recovery_[chosen_[j]];
    Input input{r.path, r.dataOffset, sliceSize_, {}};
    for (const std::size_t w : wanted_) input.factors.push_back(inverse_[w][j]);
    inputs_.push_back(std::move(input));
  }
  for (const Input& input : inputs_) total_ += input.length;
}

RecoveryError RecoverySet::LostSlices::Rebuild(const Sink& sink, std::uint64_t memoryBudget,
                                               const RecoveryProgress& progress) {
  progress_ = progress;
  const std::uint64_t stripe = std::max<std::uint64_t>(4096, memoryBudget / (wanted_.size() + kGroup) / 64 * 64);
  // The slice size is a multiple of 4 and a stripe of 64: every stripe is
  // of whole words.
  const std::size_t width = static_cast<std::size_t>(std::min(stripe, sliceSize_));
  sums_.assign(wanted_.size(), std::vector<std::byte>(width));
  md5_ = std::vector<par2::Md5>(wanted_.size());
  crc_.assign(wanted_.size(), 0);
  stride_ = (width + 63) / 64 * 64;
  group_.resize(kGroup * stride_);
  for (std::uint64_t start = 0; start < sliceSize_; start += width) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(width, sliceSize_ - start));
    if (RecoveryError error = Stripe(start, count, sink); error.failed()) return error;
  }
  return CheckRebuilt();
}

RecoveryError RecoverySet::LostSlices::Stripe(std::uint64_t start, std::size_t count, const Sink& sink) {
  for (auto& sum : sums_) std::fill(sum.begin(), sum.end(), std::byte{0});
  std::array<const Input*, kGroup> group{};
  std::size_t held = 0;
  for (const Input& input : inputs_) {
    if (start >= input.length) continue;  // only padding there
    group[held++] = &input;
    if (held < kGroup) continue;
    if (RecoveryError error = ReadGroup(group, start, count); error.failed()) return error;
    AddGroup(group, count);
    held = 0;
  }
  if (held > 0) {
    const std::span rest = std::span(group).first(held);
    if (RecoveryError error = ReadGroup(rest, start, count); error.failed()) return error;
    AddGroup(rest, count);
  }
  return Deliver(start, count, sink);
}

RecoveryError RecoverySet::LostSlices::ReadGroup(std::span<const Input* const> group, std::uint64_t start,
                                                 std::size_t count) {
  for (std::size_t g = 0; g < group.size(); ++g) {
    const Input& input = *group[g];
    std::byte* into = group_.data() + g * stride_;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, input.length - start));
    if (RecoveryError error = Read(input.path, input.base + start, std::span(into, want)); error.failed()) {
      return error;
    }
    // Past the input's end its slice is zero.
    std::fill(into + want, into + count, std::byte{0});
    done_ += want;
    if (progress_ && !progress_(done_, total_)) return RecoveryError::Stopped();
  }
  return {};
}

void RecoverySet::LostSlices::AddGroup(std::span<const Input* const> group, std::size_t count) {
  std::vector<gf16::RegionMultiplier> multipliers;
  multipliers.reserve(wanted_.size() * group.size());
  for (std::size_t w = 0; w < wanted_.size(); ++w) {
    for (const Input* input : group) multipliers.emplace_back(input->factors[w]);
  }
  // The lost slices shared between this thread and one more.
  const std::size_t half = wanted_.size() / 2;
  std::thread second;
  const std::uint64_t work = static_cast<std::uint64_t>(count) * group.size() * wanted_.size();
  if (wanted_.size() >= 2 && work >= kShareFromBytes && std::thread::hardware_concurrency() > 1) {
    try {
      second = std::thread([&] { AddGroupInto(group.size(), count, half, wanted_.size(), multipliers); });
    } catch (const std::system_error&) {
      // No thread to be had: this one adds them all.
    }
  }
  AddGroupInto(group.size(), count, 0, second.joinable() ? half : wanted_.size(), multipliers);
  if (second.joinable()) second.join();
}

void RecoverySet::LostSlices::AddGroupInto(std::size_t inputs, std::size_t count, std::size_t from, std::size_t to,
                                           const std::vector<gf16::RegionMultiplier>& multipliers) {
  std::array<const std::byte*, kGroup> sources{};
  std::array<const gf16::RegionMultiplier*, kGroup> chosen{};
  for (std::size_t column = 0; column < count; column += kColumn) {
    const std::size_t bytes = std::min(kColumn, count - column);
    for (std::size_t g = 0; g < inputs; ++g) sources[g] = group_.data() + g * stride_ + column;
    for (std::size_t w = from; w < to; ++w) {
      for (std::size_t g = 0; g < inputs; ++g) chosen[g] = &multipliers[w * inputs + g];
      gf16::RegionMultiplier::MulAddSum(std::span(chosen).first(inputs), std::span(sources).first(inputs),
                                        sums_[w].data() + column, bytes);
    }
  }
}

RecoveryError RecoverySet::LostSlices::Read(const std::string& path, std::uint64_t offset, std::span<std::byte> bytes) {
  InputFile once;
  auto kept = open_.find(path);
  if (kept == open_.end() && open_.size() < kMostOpen) kept = open_.emplace(path, InputFile()).first;
  InputFile& file = kept != open_.end() ? kept->second : once;
  if (!file.open()) {
    if (RecoveryError error = file.Open(path); error.failed()) return error;
  }
  std::size_t got = 0;
  if (RecoveryError error = file.ReadAt(offset, bytes, got); error.failed()) return error;
  if (got != bytes.size()) {
    return RecoveryError::Data(
        path, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The file changed while the lost slices were rebuilt."));
  }
  return {};
}

RecoveryError RecoverySet::LostSlices::Deliver(std::uint64_t start, std::size_t count, const Sink& sink) {
  for (std::size_t w = 0; w < wanted_.size(); ++w) {
    md5_[w].Update(sums_[w].data(), count);
    crc_[w] = par2::Crc32Update(crc_[w], std::span(sums_[w].data(), count));
    const std::size_t s = missing_[wanted_[w]];
    const File& entry = set_.files_[sliceFile_[s]];
    const std::uint64_t offset = (s - entry.firstSlice) * sliceSize_ + start;
    if (offset >= entry.length) continue;
    const std::size_t give = static_cast<std::size_t>(std::min<std::uint64_t>(count, entry.length - offset));
    if (RecoveryError error = sink(sliceFile_[s], offset, std::span(sums_[w].data(), give)); error.failed()) {
      return error;
    }
  }
  return {};
}

RecoveryError RecoverySet::LostSlices::CheckRebuilt() {
  for (std::size_t w = 0; w < wanted_.size(); ++w) {
    const std::size_t s = missing_[wanted_[w]];
    const File& entry = set_.files_[sliceFile_[s]];
    if (RecoveryError error = CheckRebuiltSlice(JoinPath(set_.folder_, entry.name),
                                                set_.description_.checksums[sliceFile_[s]], s - entry.firstSlice,
                                                md5_[w], crc_[w]);
        error.failed()) {
      return error;
    }
  }
  return {};
}

RecoveryError RecoverySet::RebuildChecked(const Assessment& a, std::span<const std::size_t> wantedFiles,
                                          const Sink& sink, std::uint64_t memoryBudget,
                                          const RecoveryProgress& progress) const {
  LostSlices lost(*this, a);
  if (RecoveryError error = lost.Plan(wantedFiles); error.failed()) return error;
  if (!lost.empty()) {
    if (RecoveryError error = lost.Rebuild(sink, memoryBudget, progress); error.failed()) return error;
  }
  return CopySoundSlices(a, wantedFiles, sink, progress);
}

// The wanted files' sound slices come from the files themselves.
RecoveryError RecoverySet::CopySoundSlices(const Assessment& a, std::span<const std::size_t> wantedFiles,
                                           const Sink& sink, const RecoveryProgress& progress) const {
  const std::uint64_t sliceSize = SliceSize();
  std::vector<std::byte> buffer;
  for (std::size_t f : wantedFiles) {
    const File& entry = files_[f];
    InputFile file;
    for (std::size_t k = 0; k < entry.sliceCount; ++k) {
      if (a.badSlices[entry.firstSlice + k]) continue;
      if (!file.open()) {
        if (auto error = file.Open(JoinPath(folder_, entry.name)); error.failed()) return error;
        buffer.resize(kCopyChunk);
      }
      const std::uint64_t start = k * sliceSize;
      const std::uint64_t end = std::min(entry.length, start + sliceSize);
      for (std::uint64_t at = start; at < end;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - at));
        std::size_t got = 0;
        if (auto error = file.ReadAt(at, std::span(buffer.data(), want), got); error.failed()) return error;
        if (got != want) {
          return RecoveryError::Data(
              file.path(), VELTO_RECOVERY_TEXT("velto::RecoveryError", "The file changed while it was rebuilt."));
        }
        if (progress && !progress(0, 0)) return RecoveryError::Stopped();
        if (auto error = sink(f, at, std::span(buffer.data(), got)); error.failed()) return error;
        at += got;
      }
    }
  }
  return {};
}

}  // namespace velto
