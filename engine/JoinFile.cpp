// JoinFile: rebuilds a file from the pieces named after it, in number order.
// The pieces are only read. The file is rebuilt beside the target and takes
// its place only when complete, so a join that stops leaves the target as it
// was. With the split's checksum list beside the target, the join takes
// exactly the listed pieces and replaces the target only when every piece
// and the whole match the list.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/FailureText.h"
#include "engine/FlushQueue.h"
#include "engine/JobObserver.h"
#include "engine/JoinHint.h"
#include "engine/JoinTarget.h"
#include "engine/LaterPieces.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/SplitMarker.h"
#include "engine/split/SwapJournal.h"
#include "engine/SplitModule.h"
#include "engine/checksums/GatheredHashes.h"
#include "engine/checksums/JoinChecks.h"
#include "engine/recovery/JoinRebuild.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

// The work file is flushed on a thread of its own each time this much more
// is written, so that the disk writes while we copy; a flush per piece (64
// KiB pieces: 16384 of them) would cost a commit each.
constexpr std::int64_t kFlushEvery = 64 * 1024 * 1024;

void ShowFailureWarning(const Failure& failure = {}) {
  MsgBox(WithFailure(QCoreApplication::translate("velto::JoinFile", "The file could not be located or, ") + QStringLiteral("\r\n") +
                         QCoreApplication::translate("velto::JoinFile", "You did not choose a file"),
                     failure),
         vbExclamation);
}

Failure JoinFailure(const QString& path) { return FailureOf(path, FailedJob::Join); }

// One join, from the moment the target is held: the work file it writes, so
// that a join that stops can take it back.
class JoinRun {
 public:
  // `checks` (a loaded list whose pre-check passed) or none: unchecked.
  // `rebuild`, with checks: the disks taken from the recovery data.
  JoinRun(const QString& targetPath, int pieceCount, JobObserver& observer, JoinChecks* checks,
          JoinRebuild* rebuild = nullptr);
  JoinRun(const JoinRun&) = delete;
  JoinRun& operator=(const JoinRun&) = delete;

  bool Run();
  // After Run: a damaged disk was found that the recovery data can rebuild;
  // nothing was kept and no box shown, so the join may start again.
  bool Retry() const { return retry_; }

 private:
  enum class Copy { Done, Failed, Cancelled, Refused };

  // The one copying loop: appends one whole piece to the work file, chunk by
  // chunk, polling the cancel request and reporting progress at every chunk.
  // With checks, each chunk is hashed as the piece's as it is read, and the
  // whole's a buffer at a time on a helper thread (GatheredHashes).
  Copy AppendPiece(int disk, const QString& piecePath, std::int64_t length);
  // The same for a disk the recovery data rebuilds.
  Copy AppendRebuilt(int disk, std::int64_t length);
  // With checks: ends the hash of the piece before (once the first bytes of
  // this one are in hand, so the read overlaps the hashing) and begins this
  // one's. False, with refusal_ set, when the piece before is damaged.
  bool BeginChecking(int disk);
  // Records that the checked disk failed; one taken from the recovery data
  // is named as rebuilt, never as damaged.
  void DiskRefused(int disk);
  // With checks, after the last piece: its hash and the whole file's.
  bool EndChecking();
  // Closes every file and deletes the work file.
  void TakeBack();
  // TakeBack, then the failure warning with what went wrong.
  bool Stop(const Failure& failure);
  // Notes why the copy failed, for Stop.
  Copy Failed(const Failure& failure) {
    failure_ = failure;
    return Copy::Failed;
  }
  // As Failed, for a piece that cannot be read.
  Copy Unreadable(int disk, const Failure& failure) {
    unreadableDisk_ = disk;
    return Failed(failure);
  }
  // A piece that cannot be read is taken from the recovery data when it can
  // be (the join starts again); otherwise as Stop.
  bool RebuildUnreadable();
  // After one disk more was marked bad: true when that settles the join
  // (it starts again, or the box says too many are bad); false when the
  // recovery data cannot help.
  bool Answered(JoinRebuild::Outcome outcome);
  // A flush of the work file that failed, named by the target.
  Failure FlushFailure() const {
    return FailureOf(targetPath_, flushes_.FailedFile().error, FailedJob::Join);
  }
  // TakeBack, then the notice that nothing was kept.
  bool Cancel();
  // TakeBack, then the box that says which disk does not match the list.
  bool Refuse();

  const QString targetPath_;
  const int pieceCount_;
  JobObserver& observer_;
  const FlushQueue::GiveUp cancelRequested_ = [this] { return observer_.CancelRequested(); };
  JobProgress progress_;
  JoinChecks* const checks_;
  JoinRebuild* const rebuild_;
  int damagedDisk_ = 0;     // the disk whose hash failed
  int unreadableDisk_ = 0;  // the disk that could not be read
  bool retry_ = false;
  QString workPath_;
  QString refusal_;  // the text of a check that failed
  Failure failure_;  // why the copy failed
  GatheredHashes buffers_;
  int checkedDisk_ = 0;  // the disk being hashed, from 1
  std::int64_t unflushed_ = 0;  // written since the last flush was handed over
  UniqueHandle target_;
  UniqueHandle work_;
  UniqueHandle piece_;
  FlushQueue flushes_;  // after the handles: it ends first, while they are open
};

JoinRun::JoinRun(const QString& targetPath, int pieceCount, JobObserver& observer, JoinChecks* checks,
                 JoinRebuild* rebuild)
    : targetPath_(targetPath), pieceCount_(pieceCount), observer_(observer), checks_(checks), rebuild_(rebuild) {
  progress_.kind = JobProgress::Kind::Join;
  progress_.fileName = FileNameOf(targetPath);
  if (checks_) {
    progress_.diskCount = pieceCount;
    // A pre-check that found disks to rebuild did not add up the lengths.
    const bool rebuilding = rebuild_ && rebuild_->TotalBytes() > 0;
    progress_.bytesTotal = rebuilding ? rebuild_->TotalBytes() : checks_->TotalBytes();
    return;
  }
  // For the progress bar only: each piece is measured again when its turn comes.
  for (int i = 1; i <= pieceCount; ++i) progress_.bytesTotal += FileLength(PiecePath(targetPath, i)).value_or(0);
}

bool JoinRun::Run() {
  // 4. A read-only target, or one in use, stays as it was. It is held until
  // the rebuilt file takes its place, so that nobody takes it meanwhile.
  target_ = UniqueHandle(OpenTargetToReplace(targetPath_));
  if (!target_.valid()) return Stop(JoinFailure(targetPath_));
  // Beside the target: "report.doc.joining", or "report.doc.joining2" and so
  // on when a running join holds that name.
  TemporaryFile work = CreateTemporaryFile(targetPath_ + QStringLiteral(".joining"));
  work_ = std::move(work.handle);
  workPath_ = work.path;
  if (!work_.valid()) return Stop(JoinFailure(targetPath_));

  // 5.
  for (int i = 1; i <= pieceCount_; ++i) {
    const QString piecePath = PiecePath(targetPath_, i);
    const bool rebuilt = rebuild_ && rebuild_->Rebuilds(i);
    const std::optional<std::int64_t> length = rebuilt ? rebuild_->Length(i) : FileLength(piecePath);
    if (!length) return Stop(JoinFailure(piecePath));
    progress_.disk = i;
    switch (rebuilt ? AppendRebuilt(i, *length) : AppendPiece(i, piecePath, *length)) {
      case Copy::Done: break;
      case Copy::Failed: return unreadableDisk_ > 0 ? RebuildUnreadable() : Stop(failure_);
      case Copy::Cancelled: return Cancel();
      case Copy::Refused: return Refuse();
    }
    // The disk writes what we have appended while we copy on (AppendPiece
    // hands a flush over every kFlushEvery bytes, and one after the last
    // piece); a flush that has failed by now stops the join at once.
    if (i == pieceCount_ && !flushes_.Flush(work_.get(), cancelRequested_)) return Cancel();
    if (flushes_.Failed()) return Stop(FlushFailure());
  }

  if (!EndChecking()) return Refuse();

  // 6. The rebuilt file is on the disk before it takes the target's name.
  const std::optional<bool> flushed = flushes_.Finish(cancelRequested_);
  if (!flushed) return Cancel();
  if (!*flushed || !FlushFileBuffers(work_.get()) || !work_.Close()) {
    return Stop(!*flushed ? FlushFailure() : JoinFailure(targetPath_));
  }
  // A split of the same file that began meanwhile rewrites the pieces read.
  if (SplitUnfinished(targetPath_)) {
    refusal_ = UnfinishedSplitText(targetPath_);
    return Refuse();
  }
  target_.Close();
  if (!ReplaceTarget(targetPath_, workPath_)) return Stop(JoinFailure(targetPath_));
  MsgBox(QCoreApplication::translate("velto::JoinFile", "The Files have been successfully joined."), vbInformation);
  return true;
}

JoinRun::Copy JoinRun::AppendPiece(int disk, const QString& piecePath, std::int64_t length) {
  // Buffers of the whole's size at most, not a piece's: small pieces share one.
  if (!buffers_.Reserve(progress_.bytesTotal > 0 ? progress_.bytesTotal : length)) return Failed(OutOfMemory());
  piece_ = UniqueHandle(OpenPieceForReading(piecePath));
  if (!piece_.valid()) return Unreadable(disk, JoinFailure(piecePath));
  for (std::int64_t left = length; left > 0;) {
    if (observer_.CancelRequested()) return Copy::Cancelled;
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(left, buffers_.Room()));
    char* const chunk = buffers_.Free();
    DWORD got = 0;
    // A piece that cannot be read, or that shrank since it was measured,
    // ends the join rather than put bytes never read into the target.
    if (!ReadFile(piece_.get(), chunk, count, &got, nullptr)) return Unreadable(disk, JoinFailure(piecePath));
    if (got != count) return Failed(FailureSaying(DisplayName(piecePath) + QStringLiteral(" shrank while it was joined.")));
    if (checks_) {
      if (left == length && !BeginChecking(disk)) return Copy::Refused;
      buffers_.Took(count);
    }
    DWORD written = 0;
    if (!WriteFile(work_.get(), chunk, count, &written, nullptr)) return Failed(JoinFailure(targetPath_));
    unflushed_ += count;
    if (unflushed_ >= kFlushEvery) {
      unflushed_ = 0;
      if (!flushes_.Flush(work_.get(), cancelRequested_)) return Copy::Cancelled;
    }
    left -= count;
    progress_.bytesDone += count;
    observer_.Progress(progress_);
  }
  if (checks_ && checkedDisk_ != disk && !BeginChecking(disk)) return Copy::Refused;  // an empty piece
  return piece_.Close() ? Copy::Done : Failed(JoinFailure(piecePath));
}

JoinRun::Copy JoinRun::AppendRebuilt(int disk, std::int64_t length) {
  if (!buffers_.Reserve(progress_.bytesTotal > 0 ? progress_.bytesTotal : length)) return Failed(OutOfMemory());
  Copy outcome = Copy::Done;
  std::int64_t done = 0;
  const bool rebuilt = rebuild_->Rebuild(disk, [&](const char* data, std::size_t size) {
    if (observer_.CancelRequested()) {
      outcome = Copy::Cancelled;
      return false;
    }
    if (done == 0 && !BeginChecking(disk)) {
      outcome = Copy::Refused;
      return false;
    }
    // The rebuilt bytes are the recovery code's to reuse: they go through
    // the buffers, hashed there as read bytes are.
    for (std::size_t at = 0; at < size;) {
      const auto count = static_cast<DWORD>(std::min<std::size_t>(size - at, buffers_.Room()));
      char* const chunk = buffers_.Free();
      std::memcpy(chunk, data + at, count);
      buffers_.Took(count);
      DWORD written = 0;
      if (!WriteFile(work_.get(), chunk, count, &written, nullptr)) {
        outcome = Failed(JoinFailure(targetPath_));
        return false;
      }
      at += count;
    }
    done += static_cast<std::int64_t>(size);
    progress_.bytesDone += static_cast<std::int64_t>(size);
    observer_.Progress(progress_);
    return true;
  }, cancelRequested_);
  if (outcome != Copy::Done) return outcome;
  // A cancel during the reading of the other pieces stops it there.
  if (!rebuilt && observer_.CancelRequested()) return Copy::Cancelled;
  if (!rebuilt && rebuild_->RebuiltWrong()) {
    DiskRefused(disk);
    return Copy::Refused;
  }
  if (!rebuilt) return Failed(rebuild_->failure());
  if (done != length) {
    return Failed(FailureSaying(QCoreApplication::translate("velto::JoinFile", "Disk %1 could not be rebuilt whole from the recovery data.").arg(disk)));
  }
  return Copy::Done;
}

bool JoinRun::BeginChecking(int disk) {
  if (checkedDisk_ > 0) refusal_ = checks_->CheckPiece(checkedDisk_, buffers_.FinishPiece());
  if (!refusal_.isEmpty()) DiskRefused(checkedDisk_);
  checkedDisk_ = disk;
  return refusal_.isEmpty();
}

void JoinRun::DiskRefused(int disk) {
  damagedDisk_ = disk;
  if (rebuild_ && rebuild_->Rebuilds(disk)) refusal_ = rebuild_->RebuiltDiffersText(disk);
}

bool JoinRun::EndChecking() {
  if (!checks_) return true;
  if (checkedDisk_ > 0) refusal_ = checks_->CheckPiece(checkedDisk_, buffers_.FinishPiece());
  if (!refusal_.isEmpty()) DiskRefused(checkedDisk_);
  if (refusal_.isEmpty()) refusal_ = checks_->CheckWhole(buffers_.FinishWhole());
  return refusal_.isEmpty();
}

void JoinRun::TakeBack() {
  // The flush thread lets go of the work file before it is closed.
  flushes_.Abandon();
  piece_.Close();
  work_.Close();
  target_.Close();
  if (!workPath_.isEmpty()) DeleteNamedFile(workPath_);
}

bool JoinRun::Stop(const Failure& failure) {
  TakeBack();
  ShowFailureWarning(failure);
  return false;
}

bool JoinRun::Refuse() {
  TakeBack();
  // A damaged disk the recovery data can rebuild: the join starts again
  // with it taken from there. A rebuilt disk that fails was rebuilt from a
  // piece that is damaged too: the pieces are checked against the recovery
  // data to find it.
  if (rebuild_ && damagedDisk_ > 0 &&
      Answered(rebuild_->IsMarked(damagedDisk_)
                   ? rebuild_->MarkDamagedByContents()
                   : rebuild_->MarkBad({{damagedDisk_, JoinRebuild::BadDisk::Damaged}}))) {
    return false;
  }
  MsgBox(refusal_, vbExclamation);
  return false;
}

bool JoinRun::RebuildUnreadable() {
  if (!rebuild_ || rebuild_->IsMarked(unreadableDisk_)) return Stop(failure_);
  TakeBack();
  if (!Answered(rebuild_->MarkBad({{unreadableDisk_, JoinRebuild::BadDisk::Damaged}}))) ShowFailureWarning(failure_);
  return false;
}

bool JoinRun::Answered(JoinRebuild::Outcome outcome) {
  switch (outcome) {
    case JoinRebuild::Outcome::Rebuildable: retry_ = true; return true;
    case JoinRebuild::Outcome::TooMany: MsgBox(rebuild_->TooManyText(), vbExclamation); return true;
    case JoinRebuild::Outcome::NoRecoveryData: return false;
  }
  return false;
}

bool JoinRun::Cancel() {
  TakeBack();
  MsgBox(QCoreApplication::translate("velto::JoinFile", "The join was cancelled; nothing was kept."), vbInformation);
  return false;
}

// A checked join, started again each time it finds a damaged disk that the
// recovery data can rebuild (each time one disk more is marked, so it ends).
bool JoinChecked(const QString& targetPath, JobObserver& observer, JoinChecks& checks, JoinRebuild& rebuild) {
  for (;;) {
    JoinRun run(targetPath, checks.DiskCount(), observer, &checks, &rebuild);
    const bool joined = run.Run();
    if (!run.Retry()) {
      if (joined && !rebuild.ReportText().isEmpty()) MsgBox(rebuild.ReportText(), vbInformation);
      return joined;
    }
  }
}

}  // namespace

bool JoinFile(const QString& targetPath) {
  JobObserver nobody;
  return JoinFile(targetPath, nobody);
}

bool JoinPlaceholder(const QString& targetPath, JobObserver& observer) {
  // 1. (an empty target path names no file)
  if (!FileExists(targetPath)) {
    ShowFailureWarning(JoinFailure(targetPath));
    return false;
  }

  // A new set whose swap was cut short is put in place first.
  if (const Failure failure = FinishSetSwap(targetPath); !failure.empty()) {
    ShowFailureWarning(failure);
    return false;
  }
  // Pieces of a split that did not finish are no whole set.
  if (SplitUnfinished(targetPath)) {
    MsgBox(UnfinishedSplitText(targetPath), vbExclamation);
    return false;
  }

  JoinChecks checks;
  const JoinChecks::State list = checks.Load(targetPath);
  // A list that is there is followed or refused, never passed over.
  if (list == JoinChecks::State::Malformed) {
    MsgBox(checks.MalformedText(), vbExclamation);
    return false;
  }
  if (list == JoinChecks::State::Present) {
    // Nothing is written while a listed disk is missing or of the wrong size,
    // unless the recovery data beside the pieces rebuilds it.
    JoinRebuild rebuild(targetPath, checks.DiskCount());
    rebuild.SetGiveUp([&observer] { return observer.CancelRequested(); });
    if (const QString text = checks.PreCheck(); !text.isEmpty()) {
      if (const QString refusal = PlanRebuild(rebuild, targetPath, checks.DiskCount(), text); !refusal.isEmpty()) {
        MsgBox(refusal, vbExclamation);
        return false;
      }
    }
    return JoinChecked(targetPath, observer, checks, rebuild);
  }

  // 2.
  if (!FileExists(PiecePath(targetPath, 1))) {
    ShowFailureWarning(WithJoinHint(JoinFailure(PiecePath(targetPath, 1)), targetPath));
    return false;
  }

  // 3. Consecutive pieces from 1 on: those after the first gap are ignored.
  // The counter is 16-bit, so 32767 pieces or more fail.
  std::int16_t counter = 1;
  do {
    if (counter == std::numeric_limits<std::int16_t>::max()) {
      ShowFailureWarning(FailureSaying(QCoreApplication::translate("velto::JoinFile", "A join takes at most %1 pieces.").arg(kMostPieces)));
      return false;
    }
    ++counter;
  } while (OrdinaryFileExists(PiecePath(targetPath, counter)));

  // A gap ends the set only when nothing lies beyond it; a lost middle disk
  // must not pass for the end of the file.
  const std::optional<bool> beyond = PiecesBeyond(targetPath, counter);
  if (!beyond) {
    ShowFailureWarning(JoinFailure(targetPath));
    return false;
  }
  if (*beyond) {
    MsgBox(MissingBeforeLaterText(counter), vbExclamation);
    return false;
  }

  // 4. onwards.
  return JoinRun(targetPath, counter - 1, observer, nullptr).Run();
}

}  // namespace velto
