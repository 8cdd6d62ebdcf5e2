// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.
// A split that stops part way takes back the pieces it wrote, so that no
// join can rebuild a truncated file from them. A split that completes leaves
// the checksum list of its pieces beside them; one that stops leaves none.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/checksums/ChecksumListFile.h"
#include "engine/FailureText.h"
#include "engine/FlushQueue.h"
#include "engine/JobObserver.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/PieceWriter.h"
#include "engine/SourceWatch.h"
#include "engine/SplitLimits.h"
#include "engine/SplitMarker.h"
#include "engine/SplitModule.h"
#include "engine/checksums/CopyBufferSize.h"
#include "engine/checksums/SplitChecksums.h"
#include "engine/recovery/SplitRecovery.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

void ShowFailureWarning(const Failure& failure = {}) {
  MsgBox(WithFailure(QCoreApplication::translate("velto::SplitFile", "Split Files Failed  or ") + QStringLiteral("\r\n") +
                         QCoreApplication::translate("velto::SplitFile", " You did not choose a file"),
                     failure),
         vbExclamation);
}

Failure SplitFailure(const QString& path) { return FailureOf(path, FailedJob::Split); }

Failure PieceSizeZero() { return FailureSaying(QCoreApplication::translate("velto::SplitFile", "The piece size must be at least 1 byte.")); }

Failure TooManyPieces() {
  return FailureSaying(QCoreApplication::translate("velto::SplitFile", "A file can be cut into at most %1 pieces. Choose a larger piece size.").arg(kMostPieces));
}

// One split, from the moment its first file may be written: what it has made,
// so that a split that stops can take it back.
class SplitRun {
 public:
  SplitRun(const QString& source, std::int32_t pieceSize, std::int64_t length, JobObserver& observer,
           int recoveryCount);

  QString Run();

 private:
  enum class Copy { Done, WriteFailed, ReadFailed, Cancelled, SourceEnded };

  // The one copying loop: moves the piece's bytes chunk by chunk until it
  // holds pieceSize bytes or the planned length is reached; SourceEnded when
  // the source ran out before. The cancel request is polled and progress
  // reported at every chunk. The pieces are hashed once written (PieceWriter).
  Copy CopyPiece();
  // Reads the first byte, so that a source that cannot be read stops the
  // split before anything is touched; false when the read fails.
  bool ReadFirstByte();
  // TakeBack, then the failure warning with what went wrong.
  QString Stop(const QString& result, const Failure& failure);
  // A flush that failed, named by its piece.
  Failure FlushFailure() const;
  // As Stop, but says in a notice that nothing was kept.
  QString Cancel();
  // As Stop, but says that the source changed.
  QString Changed();
  // Closes every file and takes back the pieces, the marker where it may go,
  // and the placeholder and the folder when this run made them.
  void TakeBack();
  // Deletes the pieces this run wrote, and the pieces of an earlier split
  // that follow them: a join must find no piece 1, nor a mixture.
  void TakeBackPieces();
  // After TakeBackPieces: the marker goes where no piece 1 is left, or where
  // an earlier whole set was never touched; otherwise it stays, so what is
  // left is never joined.
  void SettleMarker();

  const QString source_;
  const std::int32_t pieceSize_;
  const std::int64_t length_;
  const PieceLayout layout_;
  JobObserver& observer_;
  const FlushQueue::GiveUp cancelRequested_ = [this] { return observer_.CancelRequested(); };
  JobProgress progress_;
  std::int64_t chunk_ = 0;  // what each copy moves at most
  SplitChecksums checksums_;
  SplitRecovery recovery_;
  UniqueHandle sourceFile_;
  SourceWatch watch_;
  PieceWriter pieces_;  // after the source: it ends first, releasing pieces
  bool folderMade_ = false;
  // A folder that could not be made is why everything after it failed.
  Failure folderFailure_;
  bool placeholderMade_ = false;
  SplitMarker marker_;
  bool markerRaised_ = false;
  bool listRemoved_ = false;
  bool listWritten_ = false;
  int piecesMade_ = 0;  // pieces 1 to this are ours
};

SplitRun::SplitRun(const QString& source, std::int32_t pieceSize, std::int64_t length, JobObserver& observer,
                   int recoveryCount)
    : source_(source),
      pieceSize_(pieceSize),
      length_(length),
      layout_(PieceLayoutOf(source)),
      observer_(observer),
      recovery_(layout_.placeholder, recoveryCount, pieceSize, length),
      pieces_(pieceSize, recovery_.active() ? WrittenPieceHashes::Digests::WholeOnly
                                            : WrittenPieceHashes::Digests::PiecesAndWhole) {
  progress_.kind = JobProgress::Kind::Split;
  progress_.fileName = FileNameOf(source);
  const std::int64_t pieces = (length + pieceSize - 1) / pieceSize;
  progress_.diskCount = static_cast<int>(std::min<std::int64_t>(pieces, std::numeric_limits<int>::max()));
  progress_.bytesTotal = recovery_.ProgressTotal();
}

QString SplitRun::Run() {
  // 3. The folder may exist already; one that cannot be made makes the opens
  // below fail.
  folderMade_ = CreateFolder(layout_.folder);
  if (!folderMade_ && GetLastError() != ERROR_ALREADY_EXISTS) folderFailure_ = SplitFailure(layout_.folder);
  if (!folderMade_ && folderFailure_.empty() && !FolderExists(layout_.folder)) {
    folderFailure_ = FailureSaying(DisplayName(layout_.folder) + QStringLiteral(" is a file, not a folder."));
  }

  // 4. Creates the placeholder empty; one already there (perhaps a file a
  // join rebuilt) is not touched, nor is anything a link there points to.
  // Failing to open it changes nothing.
  UniqueHandle(OpenPlaceholder(layout_.placeholder, placeholderMade_)).Close();

  // 5.
  if (!pieces_.Reserve()) return Stop(QString(), OutOfMemory());
  chunk_ = std::min<std::int64_t>(pieceSize_, kCopyBufferBytes);

  // 6. Only read: a read-only source splits. One held by another program
  // ends here, and so does one that is gone.
  sourceFile_ = UniqueHandle(OpenSourceForReading(source_));
  if (!sourceFile_.valid()) return Stop(kFalse, SplitFailure(source_));
  if (!watch_.Begin(sourceFile_.get(), length_)) return Changed();

  // 7. The pieces are cut to the length planned; a source that runs out
  // before, or goes on after, has changed.
  if (!ReadFirstByte()) return Stop(QString(), SplitFailure(source_));

  // From here until the new list is in place the pieces are no whole set.
  if (!marker_.Raise(layout_.placeholder)) return Stop(kFalse, SplitFailure(SplitMarkerPath(layout_.placeholder)));
  markerRaised_ = true;

  // A list left by an earlier split would not fit the pieces about to be
  // written; one that cannot be removed stops the split before any piece.
  if (!RemoveChecksumList(layout_.placeholder)) {
    return Stop(kFalse, SplitFailure(ChecksumListPath(layout_.placeholder)));
  }
  listRemoved_ = true;
  if (!recovery_.RemoveOld()) return Stop(kFalse, recovery_.failure());
  switch (recovery_.Start(sourceFile_.get(), source_, observer_)) {
    case SplitRecovery::Outcome::Written: break;
    case SplitRecovery::Outcome::Failed: return Stop(QString(), recovery_.failure());
    case SplitRecovery::Outcome::Cancelled: return Cancel();
    case SplitRecovery::Outcome::SourceChanged: return Changed();
  }

  // 8.
  pieces_.Begin(layout_.folder);
  std::int16_t b = 1;
  while (progress_.bytesDone < length_) {
    // A link in the piece's place is removed, never followed; a file that
    // appears between the deletion and the creation stops the split.
    const QString piecePath = PiecePath(layout_.placeholder, b);
    switch (pieces_.Create(piecePath)) {
      case PieceWriter::Made::Yes: break;
      case PieceWriter::Made::NotRemoved: return Stop(QString(), SplitFailure(piecePath));
      case PieceWriter::Made::NotMade: return Stop(kFalse, SplitFailure(piecePath));
    }
    piecesMade_ = b;
    progress_.disk = b;

    switch (CopyPiece()) {
      case Copy::Done: break;
      case Copy::WriteFailed: return Stop(kFalse, SplitFailure(piecePath));
      case Copy::ReadFailed: return Stop(QString(), SplitFailure(source_));
      case Copy::Cancelled: return Cancel();
      case Copy::SourceEnded: return Changed();
    }
    // The disk writes this piece while we copy the next; a flush that has
    // failed by now stops the split at once.
    if (!pieces_.Complete(cancelRequested_)) return Cancel();
    if (pieces_.Failed()) return Stop(kFalse, FlushFailure());
    recovery_.Written(b);

    // The counter is 16-bit: a source of 32767 pieces or more fails even
    // when that piece was its last.
    if (b == std::numeric_limits<std::int16_t>::max()) return Stop(QString(), TooManyPieces());
    ++b;
  }

  // Pieces cut from a file that was written meanwhile match no version of it.
  if (!watch_.Unchanged(sourceFile_.get(), source_)) return Changed();

  // 9. Every piece is on the disk before success is reported. Pieces of an
  // earlier split into more pieces would join after ours.
  sourceFile_.Close();
  const std::optional<bool> flushed = pieces_.Finish(cancelRequested_);
  if (!flushed) return Cancel();
  if (!*flushed) return Stop(kFalse, FlushFailure());
  for (int number = b; FileExists(PiecePath(layout_.placeholder, number)); ++number) {
    if (!DeleteNamedFile(PiecePath(layout_.placeholder, number))) {
      return Stop(QString(), SplitFailure(PiecePath(layout_.placeholder, number)));
    }
  }
  // Recovery data over the pieces on the disk, listed with them.
  std::vector<OtherListedFile> recoveryLines;
  switch (recovery_.Write(recoveryLines, observer_, progress_)) {
    case SplitRecovery::Outcome::Written: break;
    case SplitRecovery::Outcome::Failed: return Stop(kFalse, recovery_.failure());
    case SplitRecovery::Outcome::Cancelled: return Cancel();
    case SplitRecovery::Outcome::SourceChanged: return Changed();
  }
  for (OtherListedFile& line : recoveryLines) checksums_.ListOther(std::move(line));
  // Last, so that a list is there only beside a complete set of pieces. One
  // that cannot be written fails the split like a piece that cannot.
  for (const QString& digest : recovery_.active() ? recovery_.PieceDigests() : pieces_.PieceDigests()) {
    checksums_.AddPiece(digest);
  }
  if (const Failure failure = checksums_.WriteList(layout_.placeholder, pieces_.WholeDigest()); !failure.empty()) {
    return Stop(kFalse, failure);
  }
  listWritten_ = true;
  markerRaised_ = false;
  if (!marker_.Lower()) {
    const Failure failure = SplitFailure(SplitMarkerPath(layout_.placeholder));
    markerRaised_ = true;
    return Stop(kFalse, failure);
  }
  MsgBox(QCoreApplication::translate("velto::SplitFile", "The File have been successfully splitted."), vbInformation);
  return kTrue;
}

SplitRun::Copy SplitRun::CopyPiece() {
  std::int64_t left = std::min<std::int64_t>(pieceSize_, length_ - progress_.bytesDone);
  while (left > 0) {
    if (observer_.CancelRequested()) return Copy::Cancelled;
    const auto count = static_cast<DWORD>(std::min(left, chunk_));
    DWORD moved = 0;
    switch (pieces_.CopyFrom(sourceFile_.get(), count, moved)) {
      case PieceWriter::Copied::Yes: break;
      case PieceWriter::Copied::ReadFailed: return Copy::ReadFailed;
      case PieceWriter::Copied::WriteFailed: return Copy::WriteFailed;
    }
    left -= moved;
    progress_.bytesDone += moved;
    observer_.Progress(progress_);
    if (moved < count) return Copy::SourceEnded;
  }
  return Copy::Done;
}

bool SplitRun::ReadFirstByte() {
  char first = 0;
  DWORD got = 0;
  return ReadFileAt(sourceFile_.get(), 0, &first, 1, &got) != 0;
}

void SplitRun::TakeBack() {
  // Closed first: no file stays held while the box is up, and a piece still
  // open could not be deleted.
  sourceFile_.Close();
  pieces_.Abandon();
  // The recovery data goes first: its reading of the pieces stops.
  recovery_.TakeBack();
  // A list beside no pieces would name a missing disk to the next join.
  if (listWritten_) RemoveChecksumList(layout_.placeholder);
  TakeBackPieces();
  SettleMarker();
  if (placeholderMade_) DeleteNamedFile(layout_.placeholder);
  // Only an empty folder goes: anything else in it is not ours.
  if (folderMade_) RemoveEmptyFolder(layout_.folder);
}

QString SplitRun::Stop(const QString& result, const Failure& failure) {
  TakeBack();
  ShowFailureWarning(folderFailure_.empty() ? failure : folderFailure_);
  return result;
}

Failure SplitRun::FlushFailure() const {
  const PieceWriter::FirstFailure failed = pieces_.FailedFile();
  return FailureOf(failed.path, failed.error, FailedJob::Split);
}

QString SplitRun::Cancel() {
  TakeBack();
  MsgBox(QCoreApplication::translate("velto::SplitFile", "The split was cancelled; nothing was kept."), vbInformation);
  return kFalse;
}

QString SplitRun::Changed() {
  TakeBack();
  MsgBox(SourceChangedText(source_), vbExclamation);
  return kFalse;
}

void SplitRun::TakeBackPieces() {
  // Piece 1 goes first: without it no join starts, even if a later
  // deletion fails.
  for (int number = 1; number <= piecesMade_; ++number) {
    DeleteNamedFile(PiecePath(layout_.placeholder, number));
  }
  if (piecesMade_ == 0) return;
  for (int number = piecesMade_ + 1; FileExists(PiecePath(layout_.placeholder, number)); ++number) {
    DeleteNamedFile(PiecePath(layout_.placeholder, number));
  }
}

void SplitRun::SettleMarker() {
  if (!markerRaised_) return;
  const bool untouched = !marker_.Inherited() && !listRemoved_;
  if (untouched || !FileExists(PiecePath(layout_.placeholder, 1))) {
    marker_.Lower();
  } else {
    marker_.Leave();
  }
}

}  // namespace

QString SplitFile(const QString& sourcePath, int32_t pieceSize) {
  JobObserver nobody;
  return SplitFile(sourcePath, pieceSize, nobody);
}

QString SplitFile(const QString& sourcePath, int32_t pieceSize, JobObserver& observer, int recoveryCount) {
  // "\" separates folders here; a file whose own name holds one would be
  // taken for another file, so it is refused.
  if (sourcePath.contains(u'\\') && LiteralNameExists(sourcePath)) {
    MsgBox(QStringLiteral("%1 names a file whose name holds a backslash, which cannot be split: rename it first. "
                          "Nothing was written.")
               .arg(sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1)),
           vbExclamation);
    return {};
  }

  // "/home/ann/a.bin" is split as "\home\ann\a.bin": the piece names are cut
  // at backslashes only.
  const QString source = QString(sourcePath).replace(u'/', u'\\');

  // 1. Size check. The quotient is taken in floating point, so a negative
  // piece size is refused like a short source, while a piece size of 0 (a
  // division by zero) and an unreadable length are failures.
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize == 0) {
    ShowFailureWarning(!length ? SplitFailure(source) : PieceSizeZero());
    return {};
  }
  if (static_cast<double>(*length) / static_cast<double>(pieceSize) < 1.0) {
    MsgBox(QCoreApplication::translate("velto::SplitFile", "The file you specfied is less than the size you specifed, aborting."),
           vbInformation);
    return {};
  }

  // Limits known before the first byte refuse the split before it writes.
  const std::int64_t pieces = (*length + pieceSize - 1) / pieceSize;
  if (const QString refusal = SplitLimitRefusal(PieceLayoutOf(source), pieces); !refusal.isEmpty()) {
    MsgBox(refusal, vbExclamation);
    return {};
  }

  // 2. onwards.
  return SplitRun(source, pieceSize, *length, observer, recoveryCount).Run();
}

}  // namespace velto
