#include "engine/split/SplitRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "common/Verify.h"
#include "engine/base/FailureText.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/split/PieceWriter.h"
#include "engine/split/SourceWatch.h"
#include "engine/checksums/CopyBufferSize.h"
#include "engine/checksums/SplitChecksums.h"
#include "engine/recovery/SplitRecovery.h"
#include "engine/split/PieceFit.h"
#include "engine/split/PieceSink.h"
#include "engine/split/SetFiles.h"
#include "engine/split/SetSwap.h"
#include "engine/split/SplitRoom.h"
#include "engine/split/StagingFolder.h"
#include "engine/split/SwapJournal.h"
#include "engine/split/UndoJournal.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/FolderListing.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

Failure SplitFailure(const QString& path) { return FailureOf(path, FailedJob::Split); }

StageOutcome Failed(const Failure& failure, const QString& result = kFalse) {
  return StageOutcome::Failed(failure, result);
}

// The split's pieces flushed and hashed behind the copy loop.
class FlushedPieces final : public PieceConsumer {
 public:
  FlushedPieces(PieceWriter& pieces, JobObserver& observer) : pieces_(pieces), observer_(observer) {}
  StageOutcome PieceWritten(int) override {
    if (!pieces_.Complete(observer_.Cancellation())) return StageOutcome::Cancelled();
    if (pieces_.Failed()) return Failed(FlushFailure(pieces_));
    return StageOutcome::Done();
  }
  static Failure FlushFailure(const PieceWriter& pieces) {
    const FileFailure failed = pieces.FailedFile();
    return FailureOf(failed.path, failed.error, FailedJob::Split);
  }

 private:
  PieceWriter& pieces_;
  JobObserver& observer_;
};

// The recovery data reads each piece while the next is written.
class RecoveryReading final : public PieceConsumer {
 public:
  explicit RecoveryReading(SplitRecovery& recovery) : recovery_(recovery) {}
  StageOutcome PieceWritten(int number) override {
    recovery_.Written(number);
    return StageOutcome::Done();
  }

 private:
  SplitRecovery& recovery_;
};

StageOutcome FromRecovery(SplitRecovery::Outcome outcome, const SplitRecovery& recovery, const QString& result) {
  switch (outcome) {
    case SplitRecovery::Outcome::Written: return StageOutcome::Done();
    case SplitRecovery::Outcome::Failed: return Failed(recovery.failure(), result);
    case SplitRecovery::Outcome::Cancelled: return StageOutcome::Cancelled();
    case SplitRecovery::Outcome::SourceChanged: return StageOutcome::SourceChanged();
  }
  return StageOutcome::Cancelled();
}

class SplitRun {
 public:
  SplitRun(const SplitPlan& plan, JobObserver& observer);
  SplitReport Run();

 private:
  // The stages, in order; each leaves what it made in the undo journal.
  StageOutcome Prepare();
  StageOutcome ClaimFolder();
  StageOutcome OpenSource();
  StageOutcome WritePieces();
  StageOutcome Seal();
  StageOutcome Commit();
  StageOutcome Swap();

  // The set's folder is not there yet: its stand-in, renamed into its place
  // at the commit. Nothing where the folder is there, or the stand-in cannot
  // be had and the folder is made as always.
  std::optional<StageOutcome> ClaimNewFolder();
  // The set's folder, and the staging folder in it.
  StageOutcome ClaimSetFolder();
  StageOutcome PlaceNewFolder();
  StageOutcome MakeFolderAndPlaceholder();

  enum class Copy { Done, WriteFailed, ReadFailed, Cancelled, SourceEnded };
  // Moves one piece's bytes chunk by chunk, polling Cancel and reporting
  // progress at every chunk; SourceEnded when the source ran out early.
  Copy CopyPiece();
  StageOutcome WritePiece(int number);
  SplitReport Report(const StageOutcome& outcome);

  const SplitPlan plan_;
  JobObserver& observer_;
  JobProgress progress_;
  std::int64_t chunk_ = 0;
  StagingFolder staging_;
  UndoJournal undo_;  // after the staging folder it may discard: it ends first
  SplitChecksums checksums_;
  SplitRecovery recovery_;
  UniqueHandle sourceFile_;
  SourceWatch watch_;
  PieceWriter pieces_;
  FlushedPieces flushed_{pieces_, observer_};
  RecoveryReading recoveryReading_{recovery_};
  PieceSink sink_;
  SetSwap swap_;
  bool placedWhole_ = false;  // the new folder took its place: nothing to swap
};

SplitRun::SplitRun(const SplitPlan& plan, JobObserver& observer)
    : plan_((VELTO_VERIFY(plan.pieceCount <= kMostPieces), plan)),
      observer_(observer),
      recovery_(plan.recoveryCount, plan.pieceSize, plan.length),
      pieces_(plan.length),
      swap_(plan.layout.placeholder) {
  progress_.kind = JobProgress::Kind::Split;
  progress_.fileName = FileNameOf(plan.source);
  progress_.diskCount = static_cast<int>(plan.pieceCount);  // at most kMostPieces by now
  progress_.bytesTotal = recovery_.ProgressTotal();
  chunk_ = std::min<std::int64_t>(plan.pieceSize, kCopyBufferBytes);
  sink_.Add(flushed_);
  if (recovery_.active()) sink_.Add(recoveryReading_);
}

SplitReport SplitRun::Run() {
  using Stage = StageOutcome (SplitRun::*)();
  for (const Stage stage : {&SplitRun::Prepare, &SplitRun::ClaimFolder, &SplitRun::OpenSource,
                            &SplitRun::WritePieces, &SplitRun::Seal, &SplitRun::Commit, &SplitRun::Swap}) {
    const StageOutcome outcome = (this->*stage)();
    if (!outcome.done()) return Report(outcome);
  }
  return Report(StageOutcome::Done());
}

StageOutcome SplitRun::Prepare() {
  // A swap an earlier split left half done is finished first: its set is the set.
  if (const Failure failure = FinishSetSwap(plan_.layout.placeholder); !failure.empty()) return Failed(failure, {});
  const std::optional<SplitRoom> room = MeasureSplitRoom(plan_);
  if (!room || room->Fits()) return StageOutcome::Done();
  const bool mayAsk = plan_.askAboutEarlierSet && !plan_.replaceEarlierSet;
  if (!room->FitsWithoutEarlier() || !(plan_.replaceEarlierSet || mayAsk)) {
    return StageOutcome::Refused(NoRoomText(plan_, *room));
  }
  // Nothing is written yet: the caller asks and splits again with the answer.
  if (mayAsk) {
    return StageOutcome::Question(RoomShortText(plan_, *room) +
                                  QCoreApplication::translate("velto::SplitFile", " Delete the earlier pieces first?"));
  }
  if (const Failure failure = DeleteEarlierSet(plan_.layout.placeholder); !failure.empty()) return Failed(failure);
  observer_.Note(QCoreApplication::translate("velto::SplitFile", "The earlier pieces of %1 were deleted to make room.").arg(progress_.fileName));
  return StageOutcome::Done();
}

StageOutcome SplitRun::ClaimFolder() {
  std::optional<StageOutcome> claimed = ClaimNewFolder();
  if (!claimed) claimed = ClaimSetFolder();
  if (!claimed->done()) return *claimed;
  if (!pieces_.Reserve()) return Failed(OutOfMemory(), {});
  return StageOutcome::Done();
}

StageOutcome SplitRun::ClaimSetFolder() {
  if (StageOutcome outcome = MakeFolderAndPlaceholder(); !outcome.done()) return outcome;
  undo_.Staged(staging_);
  if (const Failure failure = staging_.Claim(plan_.layout.placeholder); !failure.empty()) return Failed(failure);
  return StageOutcome::Done();
}

std::optional<StageOutcome> SplitRun::ClaimNewFolder() {
  if (EntryExists(plan_.layout.folder) || FolderExists(plan_.layout.folder)) return std::nullopt;
  // Its hidden name must fit where the folder goes.
  const std::optional<std::int64_t> longest = LongestNameIn(FolderOf(plan_.layout.folder));
  if (!longest || ToAnsi(FileNameOf(NewFolderStagingPath(plan_.layout.placeholder))).size() > *longest) {
    return std::nullopt;
  }
  if (!staging_.ClaimNewFolder(plan_.layout.placeholder)) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) {
      return Failed(FailureOf(NewFolderStagingPath(plan_.layout.placeholder), FailedJob::Split));
    }
    return std::nullopt;  // the folder is made as always, and says why it cannot be
  }
  undo_.Staged(staging_);
  bool made = false;
  if (!UniqueHandle(OpenPlaceholder(staging_.Placeholder(), made)).valid()) {
    return Failed(SplitFailure(staging_.Placeholder()));
  }
  return StageOutcome::Done();
}

StageOutcome SplitRun::MakeFolderAndPlaceholder() {
  // The folder may be there already.
  if (CreateFolder(plan_.layout.folder)) {
    undo_.MadeFolder(plan_.layout.folder);
  } else if (GetLastError() != ERROR_ALREADY_EXISTS) {
    return Failed(WithFolderAdvice(plan_.layout.folder, LastSystemError(), plan_.noFolderAdvice));
  } else if (!FolderExists(plan_.layout.folder)) {
    return Failed(FailureSaying(DisplayName(plan_.layout.folder) + QCoreApplication::translate("velto::SplitFile", " is a file, not a folder.")));
  }
  // Created empty; one already there (perhaps a file a join rebuilt) is not
  // touched, nor anything a link there points to. Failing to open it changes
  // nothing: the swap names it.
  bool made = false;
  UniqueHandle(OpenPlaceholder(plan_.layout.placeholder, made)).Close();
  if (made) undo_.MadeFile(plan_.layout.placeholder);
  return StageOutcome::Done();
}

StageOutcome SplitRun::OpenSource() {
  // Only read: a read-only source splits. One held by another program ends
  // here, and so does one that is gone.
  sourceFile_ = UniqueHandle(OpenSourceForReading(plan_.source));
  if (!sourceFile_.valid()) return Failed(SplitFailure(plan_.source));
  if (!watch_.Begin(sourceFile_.get(), plan_.length)) return StageOutcome::SourceChanged();
  // A source that cannot be read stops the split before any piece.
  char first = 0;
  DWORD got = 0;
  if (!ReadFileAt(sourceFile_.get(), 0, &first, 1, &got)) return Failed(SplitFailure(plan_.source), {});
  return FromRecovery(recovery_.Start(sourceFile_.get(), plan_.source, staging_.Placeholder(), observer_), recovery_,
                      {});
}

StageOutcome SplitRun::WritePieces() {
  pieces_.Begin(staging_.Path());
  for (int number = 1; progress_.bytesDone < plan_.length; ++number) {
    if (StageOutcome outcome = WritePiece(number); !outcome.done()) return outcome;
    // The counter is 16-bit: a source of 32767 pieces or more fails even
    // when that piece was its last.
    if (number == std::numeric_limits<std::int16_t>::max()) {
      return Failed(FailureSaying(QCoreApplication::translate("velto::SplitFile", "A file can be cut into at most %1 pieces. Choose a larger piece size.")
                                      .arg(kMostPieces)),
                    {});
    }
  }
  // Pieces cut from a file that was written meanwhile match no version of it.
  if (!watch_.Unchanged(sourceFile_.get(), plan_.source)) return StageOutcome::SourceChanged();
  return StageOutcome::Done();
}

StageOutcome SplitRun::WritePiece(int number) {
  const QString piecePath = PiecePath(staging_.Placeholder(), number);
  switch (pieces_.Create(piecePath)) {
    case PieceWriter::Made::Yes: break;
    case PieceWriter::Made::NotRemoved: return Failed(SplitFailure(piecePath), {});
    case PieceWriter::Made::NotMade: return Failed(SplitFailure(piecePath));
  }
  progress_.disk = number;
  switch (CopyPiece()) {
    case Copy::Done: break;
    case Copy::WriteFailed: return Failed(SplitFailure(piecePath));
    case Copy::ReadFailed: return Failed(SplitFailure(plan_.source), {});
    case Copy::Cancelled: return StageOutcome::Cancelled();
    case Copy::SourceEnded: return StageOutcome::SourceChanged();
  }
  // The disk writes this piece while the next is copied.
  return sink_.PieceWritten(number);
}

SplitRun::Copy SplitRun::CopyPiece() {
  std::int64_t left = std::min<std::int64_t>(plan_.pieceSize, plan_.length - progress_.bytesDone);
  while (left > 0) {
    if (observer_.CancelRequested()) return Copy::Cancelled;
    const auto count = static_cast<DWORD>(std::min(left, chunk_));
    DWORD moved = 0;
    switch (pieces_.CopyFrom(sourceFile_.get(), count, moved, observer_.Cancellation())) {
      case PieceWriter::Copied::Yes: break;
      case PieceWriter::Copied::ReadFailed: return Copy::ReadFailed;
      case PieceWriter::Copied::WriteFailed: return Copy::WriteFailed;
      case PieceWriter::Copied::Cancelled: return Copy::Cancelled;
    }
    left -= moved;
    progress_.bytesDone += moved;
    observer_.Progress(recovery_.Shown(progress_));
    if (moved < count) return Copy::SourceEnded;
  }
  return Copy::Done;
}

StageOutcome SplitRun::Seal() {
  // Every piece is on the disk before the set is described.
  sourceFile_.Close();
  const std::optional<bool> flushed = pieces_.Finish(observer_.Cancellation());
  if (!flushed) return StageOutcome::Cancelled();
  if (!*flushed) return Failed(FlushedPieces::FlushFailure(pieces_));
  std::vector<OtherListedFile> recoveryLines;
  if (StageOutcome outcome = FromRecovery(recovery_.Write(recoveryLines, observer_, progress_), recovery_, kFalse);
      !outcome.done()) {
    return outcome;
  }
  for (OtherListedFile& line : recoveryLines) checksums_.ListOther(std::move(line));
  for (const QString& digest : pieces_.PieceDigests()) {
    checksums_.AddPiece(digest);
  }
  if (const Failure failure = checksums_.WriteList(staging_.Placeholder(), pieces_.WholeDigest()); !failure.empty()) {
    return Failed(failure);
  }
  pieces_.Abandon();  // every piece is closed: the staging folder is let go of
  return StageOutcome::Done();
}

StageOutcome SplitRun::Commit() {
  if (observer_.CancelRequested()) return StageOutcome::Cancelled();
  if (staging_.newFolder()) {
    if (StageOutcome outcome = PlaceNewFolder(); !outcome.done() || placedWhole_) return outcome;
  }
  // An earlier file that cannot go stops the split, as it always has.
  const auto lengthOf = [this](int piece) { return plan_.LengthOf(piece); };
  const auto cancelRequested = [this] { return observer_.CancelRequested(); };
  if (const Failure failure =
          swap_.Prepare(staging_, static_cast<int>(plan_.pieceCount), recovery_.active(), lengthOf, cancelRequested);
      !failure.empty()) {
    return cancelRequested() ? StageOutcome::Cancelled() : Failed(failure, {});
  }
  if (const Failure failure = swap_.Commit(); !failure.empty()) return Failed(failure);
  // From here the new set is the set, whatever stops this run.
  undo_.Commit();
  return StageOutcome::Done();
}

StageOutcome SplitRun::Swap() {
  if (placedWhole_) return StageOutcome::Done();
  if (const Failure failure = swap_.Finish(); !failure.empty()) return Failed(failure);
  return StageOutcome::Done();
}

StageOutcome SplitRun::PlaceNewFolder() {
  // Every name in the stand-in is on the disk before it takes the place.
  if (!FlushFolderNames(staging_.Placeholder())) return Failed(FailureOf(staging_.Path(), FailedJob::Split), {});
  if (RenameFolderNew(ToAnsi(staging_.Path()).constData(), ToAnsi(plan_.layout.folder).constData())) {
    // From here the new set is the set, whatever stops this run.
    staging_.Placed();
    undo_.Commit();
    placedWhole_ = true;
    if (!FlushFolderNames(plan_.layout.folder)) return Failed(FailureOf(plan_.layout.folder, FailedJob::Split));
    return StageOutcome::Done();
  }
  // The folder appeared meanwhile: the set is swapped into it as into any.
  const DWORD error = GetLastError();
  if (error != ERROR_ALREADY_EXISTS && error != ERROR_DIR_NOT_EMPTY) {
    return Failed(FailureOf(plan_.layout.folder, FailedJob::Split), {});
  }
  if (StageOutcome outcome = MakeFolderAndPlaceholder(); !outcome.done()) return outcome;
  if (!staging_.MoveIntoFolder()) return Failed(FailureOf(StagingFolderPath(plan_.layout.placeholder), FailedJob::Split), {});
  return StageOutcome::Done();
}

SplitReport SplitRun::Report(const StageOutcome& outcome) {
  // Nothing of the job is held once it has ended: its box may wait.
  sourceFile_.Close();
  pieces_.Abandon();
  // The lane stops reading before what was staged goes; after a swap there
  // is nothing left to take back.
  if (!outcome.done()) recovery_.TakeBack();
  undo_.Undo();
  SplitReport report;
  switch (outcome.kind) {
    case StageOutcome::Kind::Done:
      report.Inform(QCoreApplication::translate("velto::SplitFile", "The File have been successfully splitted."));
      report.result = kTrue;
      break;
    case StageOutcome::Kind::Failed:
      report.Warn(SplitFailedText(), outcome.failure);
      report.result = outcome.result;
      break;
    case StageOutcome::Kind::Cancelled:
      report.Inform(QCoreApplication::translate("velto::SplitFile", "The split was cancelled; nothing was kept."));
      report.result = kFalse;
      break;
    case StageOutcome::Kind::SourceChanged:
      report.Warn(SourceChangedText(plan_.source));
      report.result = kFalse;
      break;
    case StageOutcome::Kind::Refused: report.Warn(outcome.refusal); break;
    case StageOutcome::Kind::Question: report.question = outcome.refusal; break;
  }
  return report;
}

}  // namespace

SplitReport RunSplit(const SplitPlan& plan, JobObserver& observer) { return SplitRun(plan, observer).Run(); }

QString SplitFailedText() {
  return QCoreApplication::translate("velto::SplitFile", "Split Files Failed  or ") + QStringLiteral("\r\n") +
         QCoreApplication::translate("velto::SplitFile", " You did not choose a file");
}

}  // namespace velto
