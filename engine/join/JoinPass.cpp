// One pass of a join. The pieces are only read. The file is rebuilt beside
// the target and takes its place only when complete, so a pass that stops
// leaves the target as it was. A checked pass takes exactly the listed
// pieces and replaces the target only when every piece and the whole match
// the list.

#include "engine/join/JoinPass.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/base/FailureText.h"
#include "engine/base/FlushQueue.h"
#include "engine/base/PieceFiles.h"
#include "engine/base/PieceLayout.h"
#include "engine/base/PathRoutines.h"
#include "engine/split/SplitMarker.h"
#include "engine/checksums/GatheredHashes.h"
#include "engine/recovery/JoinRebuild.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

// The work file is flushed on a thread of its own each time this much more
// is written, so that the disk writes while we copy; a flush per piece (64
// KiB pieces: 16384 of them) would cost a commit each.
constexpr std::int64_t kFlushEvery = 64 * 1024 * 1024;

Failure JoinFailure(const QString& path) { return FailureOf(path, FailedJob::Join); }

StageOutcome Failed(const Failure& failure) { return StageOutcome::Failed(failure, {}); }

class JoinPass {
 public:
  JoinPass(const JoinPlan& plan, JoinRebuild& rebuild, JobObserver& observer);
  JoinPass(const JoinPass&) = delete;
  JoinPass& operator=(const JoinPass&) = delete;
  ~JoinPass() { TakeBack(); }

  JoinPassEnd Run();

 private:
  bool checked() const { return plan_.kind != JoinPlan::Kind::Unchecked; }

  // The stages of a pass.
  StageOutcome Hold();
  StageOutcome WriteDisks();
  StageOutcome WriteDisk(int disk);
  StageOutcome Seal();

  // The one copying loop: appends one whole piece to the work file, chunk by
  // chunk, polling the cancel request and reporting progress at every chunk.
  // Checked, each chunk is hashed as the piece's as it is read, and the
  // whole's a buffer at a time on a helper thread (GatheredHashes).
  StageOutcome AppendPiece(int disk, const QString& piecePath, std::int64_t length);
  StageOutcome AppendChunk(char* chunk, DWORD count);
  // The same for a disk the recovery data rebuilds.
  StageOutcome AppendRebuilt(int disk, std::int64_t length);
  StageOutcome AppendRebuiltBytes(const char* data, std::size_t size);
  // Checked: ends the hash of the piece before (once the first bytes of this
  // one are in hand, so the read overlaps the hashing) and begins this
  // one's. Refused, naming the piece before, when it is damaged.
  StageOutcome BeginChecking(int disk);
  // Checked, after the last piece: its hash and the whole file's.
  StageOutcome EndChecking();
  // A checked disk that failed; one taken from the recovery data is named
  // as rebuilt, never as damaged.
  StageOutcome DiskRefused(int disk, const QString& text);
  // A piece that cannot be read: the recovery data may rebuild it.
  StageOutcome Unreadable(int disk, const Failure& failure) {
    badDisk_ = disk;
    return Failed(failure);
  }
  StageOutcome FlushFailure() const {
    return Failed(FailureOf(plan_.placeholder, flushes_.FailedFile().error, FailedJob::Join));
  }
  // Closes every file and deletes the work file.
  void TakeBack();

  const JoinPlan& plan_;
  JoinRebuild& rebuild_;
  JobObserver& observer_;
  const CancelToken& cancel_ = observer_.Cancellation();
  JobProgress progress_;
  int badDisk_ = 0;
  GatheredHashes buffers_;
  int checkedDisk_ = 0;         // the disk being hashed, from 1
  std::int64_t unflushed_ = 0;  // written since the last flush was handed over
  UniqueHandle target_;
  std::optional<WholeFileWrite> work_;  // the rebuilt file, until it takes the target's place
  UniqueHandle piece_;
  FlushQueue flushes_;
};

JoinPass::JoinPass(const JoinPlan& plan, JoinRebuild& rebuild, JobObserver& observer)
    : plan_(plan), rebuild_(rebuild), observer_(observer) {
  progress_.kind = JobProgress::Kind::Join;
  progress_.fileName = FileNameOf(plan.placeholder);
  if (checked()) progress_.diskCount = plan.diskCount;
  progress_.bytesTotal = plan.bytesTotal;
}

JoinPassEnd JoinPass::Run() {
  using Stage = StageOutcome (JoinPass::*)();
  for (const Stage stage : {&JoinPass::Hold, &JoinPass::WriteDisks, &JoinPass::Seal}) {
    const StageOutcome outcome = (this->*stage)();
    if (!outcome.done()) {
      TakeBack();
      return {outcome, badDisk_};
    }
  }
  return {StageOutcome::Done(), 0};
}

StageOutcome JoinPass::Hold() {
  // A read-only target, or one in use, stays as it was. It is held until the
  // rebuilt file takes its place, so that nobody takes it meanwhile.
  target_ = UniqueHandle(OpenTargetToReplace(plan_.placeholder));
  if (!target_.valid()) return Failed(JoinFailure(plan_.placeholder));
  // Beside the target: "report.doc.joining", or "report.doc.joining2" and so
  // on when a running join holds that name.
  work_.emplace(plan_.placeholder, plan_.placeholder + QStringLiteral(".joining"));
  if (!work_->valid()) return Failed(JoinFailure(plan_.placeholder));
  return StageOutcome::Done();
}

StageOutcome JoinPass::WriteDisks() {
  for (int disk = 1; disk <= plan_.diskCount; ++disk) {
    if (const StageOutcome outcome = WriteDisk(disk); !outcome.done()) return outcome;
    // The disk writes what we have appended while we copy on (a flush is
    // handed over every kFlushEvery bytes, and one after the last piece); a
    // flush that has failed by now stops the join at once.
    if (disk == plan_.diskCount && !flushes_.Flush(work_->handle(), cancel_)) return StageOutcome::Cancelled();
    if (flushes_.Failed()) return FlushFailure();
  }
  return StageOutcome::Done();
}

StageOutcome JoinPass::WriteDisk(int disk) {
  const QString piecePath = PiecePath(plan_.placeholder, disk);
  const bool rebuilt = rebuild_.Rebuilds(disk);
  const std::optional<std::int64_t> length = rebuilt ? rebuild_.Length(disk) : FileLength(piecePath);
  if (!length) return Failed(JoinFailure(piecePath));
  progress_.disk = disk;
  return rebuilt ? AppendRebuilt(disk, *length) : AppendPiece(disk, piecePath, *length);
}

StageOutcome JoinPass::Seal() {
  if (const StageOutcome outcome = EndChecking(); !outcome.done()) return outcome;
  // The rebuilt file is on the disk before it takes the target's name.
  const std::optional<bool> flushed = flushes_.Finish(cancel_);
  if (!flushed) return StageOutcome::Cancelled();
  if (!*flushed) return FlushFailure();
  // A split of the same file that began meanwhile rewrites the pieces read.
  if (SplitUnfinished(plan_.placeholder)) return StageOutcome::Refused(UnfinishedSplitText(plan_.placeholder));
  // The rebuilt file takes the target's name and its permissions.
  target_.Close();
  if (!work_->Place(WholeFileWrite::Placement::ReplaceKeepingPermissions)) return Failed(JoinFailure(plan_.placeholder));
  return StageOutcome::Done();
}

StageOutcome JoinPass::AppendPiece(int disk, const QString& piecePath, std::int64_t length) {
  // Buffers of the whole's size at most, not a piece's: small pieces share one.
  if (!buffers_.Reserve(progress_.bytesTotal > 0 ? progress_.bytesTotal : length)) return Failed(OutOfMemory());
  piece_ = UniqueHandle(OpenPieceForReading(piecePath));
  if (!piece_.valid()) return Unreadable(disk, JoinFailure(piecePath));
  for (std::int64_t left = length; left > 0;) {
    if (observer_.CancelRequested()) return StageOutcome::Cancelled();
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(left, buffers_.Room()));
    char* const chunk = buffers_.Free();
    DWORD got = 0;
    // A piece that cannot be read, or that shrank since it was measured,
    // ends the join rather than put bytes never read into the target.
    if (!ReadFile(piece_.get(), chunk, count, &got, nullptr)) return Unreadable(disk, JoinFailure(piecePath));
    if (got != count) {
      return Failed(FailureSaying(QCoreApplication::translate("velto::JoinPass", "%1 shrank while it was joined.")
                                      .arg(DisplayName(piecePath))));
    }
    if (checked() && left == length) {
      if (const StageOutcome outcome = BeginChecking(disk); !outcome.done()) return outcome;
    }
    if (const StageOutcome outcome = AppendChunk(chunk, count); !outcome.done()) return outcome;
    left -= count;
  }
  // An empty piece is checked all the same.
  if (checked() && checkedDisk_ != disk) {
    if (const StageOutcome outcome = BeginChecking(disk); !outcome.done()) return outcome;
  }
  return piece_.Close() ? StageOutcome::Done() : Failed(JoinFailure(piecePath));
}

StageOutcome JoinPass::AppendChunk(char* chunk, DWORD count) {
  if (checked()) buffers_.Took(count);
  DWORD written = 0;
  if (!WriteFile(work_->handle(), chunk, count, &written, nullptr)) return Failed(JoinFailure(plan_.placeholder));
  unflushed_ += count;
  if (unflushed_ >= kFlushEvery) {
    unflushed_ = 0;
    if (!flushes_.Flush(work_->handle(), cancel_)) return StageOutcome::Cancelled();
  }
  progress_.bytesDone += count;
  observer_.Progress(progress_);
  return StageOutcome::Done();
}

StageOutcome JoinPass::AppendRebuilt(int disk, std::int64_t length) {
  if (!buffers_.Reserve(progress_.bytesTotal > 0 ? progress_.bytesTotal : length)) return Failed(OutOfMemory());
  StageOutcome outcome = StageOutcome::Done();
  std::int64_t done = 0;
  const bool rebuilt = rebuild_.Rebuild(disk, [&](const char* data, std::size_t size) {
    if (observer_.CancelRequested()) {
      outcome = StageOutcome::Cancelled();
    } else if (done == 0) {
      outcome = BeginChecking(disk);
    }
    if (outcome.done()) outcome = AppendRebuiltBytes(data, size);
    done += static_cast<std::int64_t>(size);
    return outcome.done();
  }, [this] { return observer_.CancelRequested(); });
  if (!outcome.done()) return outcome;
  // A cancel during the reading of the other pieces stops it there.
  if (!rebuilt && observer_.CancelRequested()) return StageOutcome::Cancelled();
  if (!rebuilt && rebuild_.RebuiltWrong()) return DiskRefused(disk, {});
  if (!rebuilt) return Failed(rebuild_.failure());
  if (done != length) {
    return Failed(FailureSaying(QCoreApplication::translate("velto::JoinFile", "Disk %1 could not be rebuilt whole from the recovery data.").arg(disk)));
  }
  return StageOutcome::Done();
}

StageOutcome JoinPass::AppendRebuiltBytes(const char* data, std::size_t size) {
  // The rebuilt bytes are the recovery code's to reuse: they go through the
  // buffers, hashed there as read bytes are.
  for (std::size_t at = 0; at < size;) {
    const auto count = static_cast<DWORD>(std::min<std::size_t>(size - at, buffers_.Room()));
    char* const chunk = buffers_.Free();
    std::memcpy(chunk, data + at, count);
    buffers_.Took(count);
    DWORD written = 0;
    if (!WriteFile(work_->handle(), chunk, count, &written, nullptr)) return Failed(JoinFailure(plan_.placeholder));
    at += count;
  }
  progress_.bytesDone += static_cast<std::int64_t>(size);
  observer_.Progress(progress_);
  return StageOutcome::Done();
}

StageOutcome JoinPass::BeginChecking(int disk) {
  const int before = checkedDisk_;
  checkedDisk_ = disk;
  if (before == 0) return StageOutcome::Done();
  const QString refusal = plan_.checks.CheckPiece(before, buffers_.FinishPiece());
  return refusal.isEmpty() ? StageOutcome::Done() : DiskRefused(before, refusal);
}

StageOutcome JoinPass::EndChecking() {
  if (!checked()) return StageOutcome::Done();
  if (checkedDisk_ > 0) {
    const QString refusal = plan_.checks.CheckPiece(checkedDisk_, buffers_.FinishPiece());
    if (!refusal.isEmpty()) return DiskRefused(checkedDisk_, refusal);
  }
  const QString refusal = plan_.checks.CheckWhole(buffers_.FinishWhole());
  return refusal.isEmpty() ? StageOutcome::Done() : StageOutcome::Refused(refusal);
}

StageOutcome JoinPass::DiskRefused(int disk, const QString& text) {
  badDisk_ = disk;
  return StageOutcome::Refused(rebuild_.Rebuilds(disk) ? rebuild_.RebuiltDiffersText(disk) : text);
}

void JoinPass::TakeBack() {
  // The flush thread lets go of the work file before it is closed.
  flushes_.Abandon();
  piece_.Close();
  work_.reset();
  target_.Close();
}

}  // namespace

JoinPassEnd RunJoinPass(const JoinPlan& plan, JoinRebuild& rebuild, JobObserver& observer) {
  return JoinPass(plan, rebuild, observer).Run();
}

}  // namespace velto
