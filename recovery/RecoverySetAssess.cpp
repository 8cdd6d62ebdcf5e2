/*
 * Judges each file of a loaded set against the copy in the folder and fills an Assessment. Assess
 * resets the Assessment, sizes its per-file and per-slice vectors, then walks the files in set
 * order with one FileAssessment each. Each file is opened first, and a missing or unreadable file
 * has every slice marked bad. Unless the caller vouches for it, the file is then hashed slice by
 * slice through one read buffer shared by all files. Last, an Intact file is demoted to Damaged if
 * any of its slices is bad.
 */
#include <algorithm>
#include <cerrno>

#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {
namespace {

// Upper bound on one read. The buffer is the smaller of this and the slice size, so a 1 MiB slice
// takes one read and a 10 MiB slice takes three (4, 4 and 2 MiB).
constexpr std::size_t kReadChunk = 4 * 1024 * 1024;

// One file of the set, judged into `a`: its condition, its reason and its
// bad slices.
class FileAssessment {
 public:
  // Holds references only, so the Assessment, entry, stop check and buffer must outlive it. The
  // buffer belongs to the caller so that one allocation serves every file.
  FileAssessment(RecoverySet::Assessment& a, std::size_t f, const RecoverySet::File& entry,
                 std::uint64_t sliceSize, const RecoverySet::StopCheck& stop, std::vector<std::byte>& buffer)
      : a_(a), f_(f), entry_(entry), sliceSize_(sliceSize), stop_(stop), buffer_(buffer) {}

  // Whether the file can be opened, and its size; Missing and Unreadable
  // files have every slice bad. False when it cannot be read at all.
  bool Open(const std::string& path);
  // A file's slices are contiguous in badSlices, starting at firstSlice.
  void MarkAll() {
    for (std::size_t k = 0; k < entry_.sliceCount; ++k) a_.badSlices[entry_.firstSlice + k] = true;
  }
  // Every slice hashed against the set's checksums: per slice where the set
  // has them, else the whole file against its hash.
  RecoveryError HashSlices(const par2::SliceChecksums& sums, const par2::Hash& fileHash);
  // Intact so far but with a bad slice: damaged.
  void SettleDamaged();

 private:
  void Unreadable(const RecoveryError& error) {
    a_.conditions[f_] = RecoverySet::Condition::Unreadable;
    a_.reasons[f_] = error.reason;
    MarkAll();
  }
  // Reads and hashes one slice; false when it is not all there.
  RecoveryError HashSlice(std::size_t k, par2::Md5& slice, par2::Md5& whole, bool& complete);

  RecoverySet::Assessment& a_;
  const std::size_t f_;
  const RecoverySet::File& entry_;
  const std::uint64_t sliceSize_;
  const RecoverySet::StopCheck& stop_;
  std::vector<std::byte>& buffer_;
  InputFile file_;
};

// ENOENT and ENOTDIR mean nothing is there (Missing). Any other open failure keeps its reason as
// Unreadable. A size mismatch still returns true, so the file gets hashed and any of its slices
// that match can count as sound.
bool FileAssessment::Open(const std::string& path) {
  if (const RecoveryError error = file_.Open(path); error.failed()) {
    if (error.systemError == ENOENT || error.systemError == ENOTDIR) {
      a_.conditions[f_] = RecoverySet::Condition::Missing;
      MarkAll();
    } else {
      Unreadable(error);
    }
    return false;
  }
  if (file_.size() != entry_.length) a_.conditions[f_] = RecoverySet::Condition::WrongSize;
  return true;
}

RecoveryError FileAssessment::HashSlices(const par2::SliceChecksums& sums, const par2::Hash& fileHash) {
  // When the set has checksums for a file, Load makes their count equal sliceCount. Otherwise the
  // set has none, and only the whole-file MD5 can judge the file. A file of zero slices counts as
  // per-slice and is never read.
  const bool perSlice = sums.slices.size() == entry_.sliceCount;
  par2::Md5 whole;
  buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(sliceSize_, kReadChunk)));
  // Stops as soon as a read error makes the file Unreadable, whose slices are by then all marked
  // bad.
  for (std::size_t k = 0; k < entry_.sliceCount && a_.conditions[f_] != RecoverySet::Condition::Unreadable; ++k) {
    par2::Md5 md5;
    bool complete = true;
    if (RecoveryError stopped = HashSlice(k, md5, whole, complete); stopped.failed()) return stopped;
    // A short read leaves the slice bad whatever its hash. Without per-slice sums, a complete
    // slice passes here and the whole-file hash decides below.
    const bool good = complete && (!perSlice || md5.Finish() == sums.slices[k].md5);
    if (!good) a_.badSlices[entry_.firstSlice + k] = true;
  }
  // A whole-file mismatch marks every slice bad, because no single slice can be blamed.
  if (!perSlice && whole.Finish() != fileHash) MarkAll();
  return {};
}

RecoveryError FileAssessment::HashSlice(std::size_t k, par2::Md5& slice, par2::Md5& whole, bool& complete) {
  const std::uint64_t start = k * sliceSize_;
  // The last slice may be short. Length 10 with slice size 4 gives slices at 0, 4 and 8, and the
  // last one expects 2 bytes.
  const std::uint64_t expected = std::min(sliceSize_, entry_.length - start);
  for (std::uint64_t at = 0; at < expected && complete;) {
    if (stop_ && stop_()) return RecoveryError::Stopped();
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), expected - at));
    std::size_t got = 0;
    if (const RecoveryError error = file_.ReadAt(start + at, std::span(buffer_.data(), want), got); error.failed()) {
      // Only the first read error is kept as the reason, and nothing from a failed read is
      // counted.
      if (a_.conditions[f_] != RecoverySet::Condition::Unreadable) Unreadable(error);
      got = 0;
    }
    // A short read, as from a file shorter than its described length, ends the loop with complete
    // false. So a read that returns 0 bytes without error cannot loop forever.
    complete = a_.conditions[f_] != RecoverySet::Condition::Unreadable && got == want;
    slice.Update(buffer_.data(), got);
    whole.Update(buffer_.data(), got);
    at += got;
  }
  // The set's slice hashes cover the slice zero-padded to sliceSize, so the 2-byte last slice
  // above gets 2 zeros. The whole-file hash gets no padding.
  slice.UpdateZeros(sliceSize_ - expected);
  return {};
}

// Only Intact becomes Damaged; Missing, Unreadable and WrongSize are left as they are.
void FileAssessment::SettleDamaged() {
  const auto first = a_.badSlices.begin() + static_cast<std::ptrdiff_t>(entry_.firstSlice);
  if (a_.conditions[f_] == RecoverySet::Condition::Intact &&
      std::any_of(first, first + static_cast<std::ptrdiff_t>(entry_.sliceCount), [](bool bad) { return bad; })) {
    a_.conditions[f_] = RecoverySet::Condition::Damaged;
  }
}

}  // namespace

RecoveryError RecoverySet::Assess(Assessment& a, Check check, std::span<const std::size_t> alsoBad,
                                  const StopCheck& stop) const {
  // Slice numbers run contiguously through the files in set order, so the last file's end is the
  // total.
  const std::size_t totalSlices = files_.empty() ? 0 : files_.back().firstSlice + files_.back().sliceCount;
  a = Assessment();
  a.conditions.assign(files_.size(), Condition::Intact);
  a.reasons.assign(files_.size(), {});
  a.badSlices.assign(totalSlices, false);
  a.recoverySlices = recovery_.size();
  // Reused for every file and resized per file to the read size.
  std::vector<std::byte> buffer;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    if (stop && stop()) return RecoveryError::Stopped();
    FileAssessment file(a, f, files_[f], SliceSize(), stop, buffer);
    // A file missing or unreadable has every slice bad already.
    const bool opened = file.Open(JoinPath(folder_, files_[f].name));
    // A file the caller names as bad has every slice marked without hashing. A WrongSize file
    // keeps that condition.
    if (opened && std::find(alsoBad.begin(), alsoBad.end(), f) != alsoBad.end()) {
      if (a.conditions[f] == Condition::Intact) a.conditions[f] = Condition::Damaged;
      file.MarkAll();
    } else if (opened && (check == Check::Contents || a.conditions[f] == Condition::WrongSize)) {
      if (RecoveryError stopped = file.HashSlices(description_.checksums[f], description_.files[f].fileHash);
          stopped.failed()) {
        return stopped;
      }
      file.SettleDamaged();
    }
    if (a.conditions[f] != Condition::Intact) a.badFiles.push_back(f);
  }
  a.badSliceCount = static_cast<std::size_t>(std::count(a.badSlices.begin(), a.badSlices.end(), true));
  return {};
}

}  // namespace velto
