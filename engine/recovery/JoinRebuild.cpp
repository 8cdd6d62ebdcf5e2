/*
 * Decides whether the recovery data beside a set's pieces can rebuild the disks a checked join
 * found bad, and streams the rebuilt bytes to the join. MarkBad reads the recovery data once, adds
 * to a disk-ordered list of marked disks and assesses the whole list again by sizes.
 * MarkDamagedByContents can widen that list once by hashing every piece. Rebuild either replays
 * bytes kept from an earlier reading or reads the other pieces once for the disk and for the later
 * marked disks that fit in memory, keeping those for their turn. The free functions turn the
 * marked list into the sentences the join shows.
 */
#include "engine/recovery/JoinRebuild.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <new>

#include "engine/checksums/ListedPieces.h"
#include "engine/recovery/PieceSet.h"
#include "engine/recovery/RecoveryFailure.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

namespace {

// Later disks rebuilt in the same reading as the one in turn, at most: each
// reading passes every sound piece, so 10% of a set of CD-sized pieces
// (74 disks of 1.46 MB) lost is rebuilt in one.
constexpr std::int64_t kAheadBytes = 112ll << 20;
// The memory the rebuild's stripes may take.
constexpr std::uint64_t kRebuildBudget = 64ull << 20;
// Kept bytes go to the join in parts this large.
constexpr std::size_t kReplayChunk = 1 << 20;

QString Tr(const char* text) { return QCoreApplication::translate("velto::JoinRebuild", text); }

// "Disk 4", "Disk 2 and Disk 4", "Disk 1, Disk 2 and Disk 4".
QString DiskNames(const std::vector<JoinRebuild::Marked>& disks) {
  QString names;
  for (std::size_t i = 0; i < disks.size(); ++i) {
    if (i > 0) {
      // The last name follows " and ", the others ", ": for disks 1, 2 and 4, i = 1 adds ", " (2
      // is not 3) and i = 2 adds " and ".
      names += i + 1 == disks.size() ? Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", " and "))
                                     : Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", ", "));
    }
    names += Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", "Disk %1")).arg(disks[i].disk);
  }
  return names;
}

// "Disk 4 of 9 is missing", "Disk 2 and Disk 4 of 9 are missing or damaged":
// each said whole, so that a language can agree its verb with the disks.
const char* BadDisksSentence(bool one, bool allMissing, bool noneMissing) {
  // With one disk, allMissing alone chooses the verb: the disk is either missing or damaged.
  if (one) {
    return allMissing ? QT_TRANSLATE_NOOP("velto::JoinRebuild", "%1 of %2 is missing")
                      : QT_TRANSLATE_NOOP("velto::JoinRebuild", "%1 of %2 is damaged");
  }
  if (allMissing) return QT_TRANSLATE_NOOP("velto::JoinRebuild", "%1 of %2 are missing");
  if (noneMissing) return QT_TRANSLATE_NOOP("velto::JoinRebuild", "%1 of %2 are damaged");
  // Reached only when missing and damaged disks are mixed.
  return QT_TRANSLATE_NOOP("velto::JoinRebuild", "%1 of %2 are missing or damaged");
}

QString NothingJoined() { return Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", "Nothing was joined.")); }

}  // namespace

QString TooManyBadDisksText(const std::vector<JoinRebuild::Marked>& disks, int diskCount, std::size_t rebuildable,
                            const QString& outcome) {
  const auto missing = [](const JoinRebuild::Marked& m) { return m.why == JoinRebuild::BadDisk::Missing; };
  const bool allMissing = std::all_of(disks.begin(), disks.end(), missing);
  const bool noneMissing = std::none_of(disks.begin(), disks.end(), missing);
  // A list of exactly one disk takes the singular sentence.
  const QString bad = Tr(BadDisksSentence(disks.size() == 1, allMissing, noneMissing))
                          .arg(DiskNames(disks), QString::number(diskCount));
  const QString can = rebuildable == 1
                          ? Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", "; the recovery data can rebuild %1 disk."))
                          : Tr(QT_TRANSLATE_NOOP("velto::JoinRebuild", "; the recovery data can rebuild %1 disks."));
  // The default null outcome ends with "Nothing was joined."; an empty but non-null one leaves
  // nothing after the space.
  return bad + can.arg(rebuildable) + u' ' + (outcome.isNull() ? NothingJoined() : outcome);
}

QString RebuiltDisksText(const std::vector<JoinRebuild::Marked>& disks, int diskCount) {
  QStringList lines;
  for (const JoinRebuild::Marked& m : disks) {
    const QString line =
        m.why == JoinRebuild::BadDisk::Missing
            ? QCoreApplication::translate("velto::JoinRebuild",
                                          "Disk %1 of %2 was missing and has been rebuilt from the recovery data.")
            : QCoreApplication::translate("velto::JoinRebuild",
                                          "Disk %1 of %2 was damaged and has been rebuilt from the recovery data.");
    // Each disk is worded by the reason it was first marked with.
    lines.append(line.arg(m.disk).arg(diskCount));
  }
  // With no marked disks the text is empty, and JoinPlaceholder's report then adds nothing.
  return lines.join(QStringLiteral("\r\n"));
}

std::vector<JoinRebuild::Marked> BadDisksOf(const std::vector<DiskStatus>& disks) {
  std::vector<JoinRebuild::Marked> bad;
  for (std::size_t k = 0; k < disks.size(); ++k) {
    // Position k in the survey is disk k + 1.
    const int disk = static_cast<int>(k + 1);
    switch (disks[k]) {
      case DiskStatus::Ok:
      // Unchecked counts as sound: only statuses saying the bytes are absent or not the listed
      // ones are marked.
      case DiskStatus::Unchecked: break;
      case DiskStatus::Missing: bad.push_back({disk, JoinRebuild::BadDisk::Missing}); break;
      case DiskStatus::WrongSize:
      case DiskStatus::Damaged:
      case DiskStatus::Unreadable: bad.push_back({disk, JoinRebuild::BadDisk::Damaged}); break;
    }
  }
  return bad;
}

QString PlanRebuild(JoinRebuild& rebuild, const QString& placeholderPath, int diskCount,
                    const QString& preCheckText) {
  std::vector<DiskStatus> statuses;
  for (const ListedPiece& piece : SurveyListedPieces(placeholderPath, diskCount)) statuses.push_back(piece.status);
  const std::vector<JoinRebuild::Marked> bad = BadDisksOf(statuses);
  switch (rebuild.MarkBad(bad)) {
    // Without usable recovery data the pre-check's own refusal stands.
    case JoinRebuild::Outcome::NoRecoveryData: return preCheckText;
    case JoinRebuild::Outcome::TooMany: return rebuild.TooManyText();
    case JoinRebuild::Outcome::Rebuildable: return {};
  }
  return preCheckText;
}

// set and fileOf alias members of pieces, so they hold only within this State, which stays behind
// state_ and is never copied.
struct JoinRebuild::State {
  // loaded: the load was tried, whatever came of it; usable: it succeeded and describes exactly
  // diskCount disks.
  bool loaded = false;
  bool usable = false;
  PieceSet pieces;
  RecoverySet& set = pieces.set;
  // fileOf[k] is the recovery set's index of the file for disk k + 1.
  std::vector<std::size_t>& fileOf = pieces.fileOf;
  RecoverySet::Assessment assessment;
  // The answer of the last assessment; cleared before each one, so an assessment that fails leaves
  // it false.
  bool rebuildable = false;
};

// Nothing is read here: the first MarkBad loads the recovery data.
JoinRebuild::JoinRebuild(const QString& placeholderPath, int diskCount)
    : state_(std::make_unique<State>()), placeholder_(placeholderPath), diskCount_(diskCount) {}

JoinRebuild::~JoinRebuild() = default;

JoinRebuild::Outcome JoinRebuild::MarkBad(const std::vector<Marked>& disks) {
  State& s = *state_;
  // Loading is tried once; after a failure every later call answers NoRecoveryData without reading
  // again.
  if (!s.loaded) {
    s.loaded = true;
    RecoveryError error;
    // Recovery data of other pieces (another split of the same name) is no
    // help: it must describe exactly the listed disks.
    const PieceSet::Loaded loaded = s.pieces.Load(placeholder_, error, giveUp_);
    // A reason is kept only when a .par2 file exists beside the placeholder and giveUp_ did not
    // stop the load, so absent data or a cancel says nothing.
    if (loaded == PieceSet::Loaded::Unusable && !error.stopped() && EntryExists(placeholder_ + QStringLiteral(".par2"))) {
      unusable_ = FailureParagraph(RecoveryFailure(error, FailedJob::Verify));
    }
    // A set with another number of files, say 8 for a 9-disk list, is taken as no recovery data
    // for these disks.
    if (loaded != PieceSet::Loaded::Yes || s.fileOf.size() != static_cast<std::size_t>(diskCount_)) {
      return Outcome::NoRecoveryData;
    }
    s.usable = true;
  }
  if (!s.usable) return Outcome::NoRecoveryData;
  // A new assessment may rebuild from other pieces: nothing kept stands.
  ahead_.clear();
  for (const Marked& m : disks) {
    // Disks outside 1..diskCount and disks already marked are dropped: marking 3 twice keeps one
    // entry, with its first reason.
    if (m.disk >= 1 && m.disk <= diskCount_ && !IsMarked(m.disk)) marked_.push_back(m);
  }
  // Disk order matters to RebuildDisk, whose look-ahead stops at the first later disk that does
  // not fit.
  std::sort(marked_.begin(), marked_.end(), [](const Marked& a, const Marked& b) { return a.disk < b.disk; });
  std::vector<std::size_t> bad;
  for (const Marked& m : marked_) bad.push_back(s.fileOf[static_cast<std::size_t>(m.disk - 1)]);
  s.rebuildable = false;
  // Only sizes are checked, with every marked disk's file named bad; an assessment that fails
  // counts as no recovery data.
  if (s.set.Assess(s.assessment, RecoverySet::Check::Sizes, bad).failed()) return Outcome::NoRecoveryData;
  s.rebuildable = s.assessment.CanRebuild();
  return s.rebuildable ? Outcome::Rebuildable : Outcome::TooMany;
}

JoinRebuild::Outcome JoinRebuild::MarkDamagedByContents() {
  State& s = *state_;
  if (!s.usable) return Outcome::NoRecoveryData;
  // The hashing runs once per JoinRebuild; a later call answers NoRecoveryData, so
  // TakeFromRecoveryData returns the pass's own outcome and JoinPasses stops.
  if (contentsChecked_) return Outcome::NoRecoveryData;
  contentsChecked_ = true;
  RecoverySet::Assessment byContents;
  // Contents are checked with no file presumed bad, and giveUp_ can stop the hashing.
  if (s.set.Assess(byContents, RecoverySet::Check::Contents, {}, giveUp_).failed()) return Outcome::NoRecoveryData;
  std::vector<Marked> found;
  for (const std::size_t file : byContents.badFiles) {
    const auto at = std::find(s.fileOf.begin(), s.fileOf.end(), file);
    // A bad file maps back through fileOf: index i is disk i + 1, and a file that is no listed
    // disk, or a disk already marked, is skipped.
    const int disk = static_cast<int>(at - s.fileOf.begin()) + 1;
    if (at != s.fileOf.end() && !IsMarked(disk)) found.push_back({disk, BadDisk::Damaged});
  }
  // Nothing new was found, so the damaged rebuild stays unexplained and the caller reports its own
  // outcome.
  if (found.empty()) return Outcome::NoRecoveryData;
  // The finds join the existing marks and all of them are assessed again.
  return MarkBad(found);
}

bool JoinRebuild::IsMarked(int disk) const {
  return std::any_of(marked_.begin(), marked_.end(), [disk](const Marked& m) { return m.disk == disk; });
}

// After a TooMany assessment no disk is rebuilt, not even those marked earlier.
bool JoinRebuild::Rebuilds(int disk) const { return state_->rebuildable && IsMarked(disk); }

std::optional<std::int64_t> JoinRebuild::Length(int disk) const {
  // Null before a load that succeeded, or for a disk outside 1..diskCount.
  if (!state_->usable || disk < 1 || disk > diskCount_) return std::nullopt;
  return static_cast<std::int64_t>(state_->set.Files()[state_->fileOf[static_cast<std::size_t>(disk - 1)]].length);
}

std::int64_t JoinRebuild::TotalBytes() const {
  std::int64_t total = 0;
  if (state_->usable) {
    // Each length is at most a piece's; their sum is for the progress bar.
    for (const RecoverySet::File& file : state_->set.Files()) {
      // The sum stops at the int64 maximum rather than wrapping; unusable data gives 0, which
      // TakeRebuilt ignores, keeping the earlier total.
      if (__builtin_add_overflow(total, static_cast<std::int64_t>(file.length), &total)) {
        return std::numeric_limits<std::int64_t>::max();
      }
    }
  }
  return total;
}

bool JoinRebuild::Rebuild(int disk, const Sink& sink, const std::function<bool()>& giveUp) const {
  // Cleared on each call, so failure() and RebuiltWrong() describe only the latest call.
  failure_ = {};
  rebuiltWrong_ = false;
  try {
    return RebuildDisk(disk, sink, giveUp);
  } catch (const std::bad_alloc&) {
    // Out of memory drops every kept disk, whole or partly filled, and reports the memory failure.
    ahead_.clear();
    failure_ = OutOfMemory();
    return false;
  }
}

bool JoinRebuild::RebuildDisk(int disk, const Sink& sink, const std::function<bool()>& giveUp) const {
  if (!Rebuilds(disk)) return false;
  // Kept bytes are replayed once: they are moved out and erased before the sink sees them, so a
  // stop midway leaves nothing kept for that disk.
  if (const auto kept = ahead_.find(disk); kept != ahead_.end()) {
    const std::vector<char> bytes = std::move(kept->second);
    ahead_.erase(kept);
    // Replayed in 1 MiB parts: 2.5 MiB goes as 1, 1 and 0.5 MiB.
    for (std::size_t at = 0; at < bytes.size(); at += kReplayChunk) {
      if (!sink(bytes.data() + at, std::min(kReplayChunk, bytes.size() - at))) return false;
    }
    return true;
  }
  // This disk and the later marked ones that fit the memory, in one reading
  // of the other pieces.
  std::vector<std::size_t> files = {state_->fileOf[static_cast<std::size_t>(disk - 1)]};
  std::map<std::size_t, int> diskOfFile = {{files.front(), disk}};
  std::int64_t held = 0;
  for (const Marked& m : marked_) {
    if (m.disk <= disk || ahead_.count(m.disk) != 0) continue;
    const std::int64_t length = Length(m.disk).value_or(0);
    // Disks already kept are skipped, and the first later disk that would pass kAheadBytes ends
    // the list: with 50, 50 and 50 MiB disks after this one, two are taken (100 MiB) and the third
    // would make 150.
    if (held + length > kAheadBytes) break;
    held += length;
    files.push_back(state_->fileOf[static_cast<std::size_t>(m.disk - 1)]);
    diskOfFile[files.back()] = m.disk;
    // Reserving each full length up front keeps the appends below from reallocating; a bad_alloc
    // here is caught in Rebuild.
    ahead_[m.disk].reserve(static_cast<std::size_t>(length));
  }
  bool stopped = false;
  std::uint64_t next = 0;
  const RecoverySet::Sink bytes = [&](std::size_t file, std::uint64_t offset, std::span<const std::byte> data) {
    const char* const begin = reinterpret_cast<const char*>(data.data());
    const int of = diskOfFile.at(file);
    if (of != disk) {
      std::vector<char>& kept = ahead_[of];
      // A kept disk's bytes must continue exactly where its buffer ends: the buffer's size is the
      // expected offset.
      if (offset != kept.size()) {
        return RecoveryError::Data({},
                                   VELTO_RECOVERY_TEXT("velto::RecoveryError", "The rebuilt bytes came out of order."));
      }
      kept.insert(kept.end(), begin, begin + data.size());
      return RecoveryError{};
    }
    // One file's bytes come in order; anything else would misplace bytes.
    if (offset != next) {
      return RecoveryError::Data({},
                                 VELTO_RECOVERY_TEXT("velto::RecoveryError", "The rebuilt bytes came out of order."));
    }
    next += data.size();
    // A sink that returns false ends the reading as an error, flagged as stopped so that no
    // failure is recorded.
    if (!sink(begin, data.size())) {
      stopped = true;
      return RecoveryError::Data({}, VELTO_RECOVERY_TEXT("velto::RecoveryError", "Stopped."));
    }
    return RecoveryError{};
  };
  const RecoveryProgress reading = [&](std::uint64_t, std::uint64_t) {
    // Either the call's giveUp or the one from SetGiveUp stops the reading, and once stopped it
    // stays stopped.
    if ((giveUp && giveUp()) || (giveUp_ && giveUp_())) stopped = true;
    return !stopped;
  };
  // One reading rebuilds all the requested files, with its stripes kept within kRebuildBudget of
  // memory.
  const RecoveryError error = state_->set.Rebuild(state_->assessment, files, bytes, kRebuildBudget, reading);
  if (error.failed()) {
    // On failure every disk of this reading loses its kept bytes, even those filled whole, so a
    // later call rebuilds them again.
    for (const auto& [file, of] : diskOfFile) ahead_.erase(of);
    if (!stopped) failure_ = RecoveryFailure(error, FailedJob::Join);
    // Set even when the reading was stopped.
    rebuiltWrong_ = error.rebuiltWrong;
  }
  return !error.failed();
}

std::size_t JoinRebuild::RecoverySlices() const { return state_->assessment.recoverySlices; }

QString JoinRebuild::TooManyText() const {
  // The default outcome is used, so the text ends with "Nothing was joined."
  return TooManyBadDisksText(marked_, diskCount_, state_->assessment.recoverySlices);
}

// Names every marked disk whatever the outcome; JoinPlaceholder's report adds it only after a join
// that completed.
QString JoinRebuild::ReportText() const { return RebuiltDisksText(marked_, diskCount_); }

QString JoinRebuild::RebuiltDiffersText(int disk) const {
  const auto m = std::find_if(marked_.begin(), marked_.end(), [disk](const Marked& x) { return x.disk == disk; });
  // A disk that is not marked is worded as damaged.
  const bool missing = m != marked_.end() && m->why == BadDisk::Missing;
  const char* text =
      missing ? QT_TRANSLATE_NOOP("velto::JoinRebuild",
                                  "Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when "
                                  "the file was split. Nothing was joined.")
              : QT_TRANSLATE_NOOP("velto::JoinRebuild",
                                  "Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when "
                                  "the file was split. Nothing was joined.");
  return Tr(text).arg(disk).arg(diskCount_);
}

}  // namespace velto
