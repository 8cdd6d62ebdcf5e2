// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.
// A split that stops part way takes back the pieces it wrote, so that no
// join can rebuild a truncated file from them. A split that completes leaves
// the checksum list of its pieces beside them; one that stops leaves none.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/FlushQueue.h"
#include "engine/JobObserver.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
#include "engine/checksums/SplitChecksums.h"
#include "engine/recovery/SplitRecovery.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

void ShowFailureWarning() {
  MsgBox(QStringLiteral("Split Files Failed  or ") + QStringLiteral("\r\n") +
             QStringLiteral(" You did not choose a file"),
         vbExclamation);
}

// One split, from the moment its first file may be written: what it has made,
// so that a split that stops can take it back.
class SplitRun {
 public:
  SplitRun(const QString& source, std::int32_t pieceSize, std::int64_t length, JobObserver& observer,
           int recoveryCount);

  QString Run();

 private:
  enum class Copy { Done, WriteFailed, ReadFailed, Cancelled };

  // The one copying loop: writes the n bytes in hand, then reads and writes
  // on until the piece holds pieceSize bytes or the source ends. The cancel
  // request is polled and progress reported at every chunk. Each buffer is
  // hashed on helper threads while it is written; the next is read into the
  // other buffer meanwhile.
  Copy CopyPiece(DWORD n);
  // Reads the first bytes of the next piece, into the buffer not being
  // hashed; false when the read fails.
  bool ReadAhead(DWORD& n);
  char* Buffer() const { return buffers_[current_].data(); }
  // Closes every file, takes back the pieces, shows the failure warning.
  QString Stop(const QString& result);
  // As Stop, but also takes back the placeholder and the folder when this
  // run made them, and says so in a notice.
  QString Cancel();
  // Deletes the pieces this run wrote, and the pieces of an earlier split
  // that follow them: a join must find no piece 1, nor a mixture.
  void TakeBackPieces();

  const QString source_;
  const std::int32_t pieceSize_;
  const PieceLayout layout_;
  JobObserver& observer_;
  const FlushQueue::GiveUp cancelRequested_ = [this] { return observer_.CancelRequested(); };
  JobProgress progress_;
  std::int32_t chunk_ = 0;
  CopyBuffer buffers_[2];
  int current_ = 0;
  // After the buffers: it stops hashing before they go.
  SplitChecksums checksums_;
  SplitRecovery recovery_;
  UniqueHandle sourceFile_;
  UniqueHandle piece_;
  FlushQueue flushes_;  // after the handles: it ends first, releasing pieces
  bool folderMade_ = false;
  bool placeholderMade_ = false;
  int piecesMade_ = 0;  // pieces 1 to this are ours
};

SplitRun::SplitRun(const QString& source, std::int32_t pieceSize, std::int64_t length, JobObserver& observer,
                   int recoveryCount)
    : source_(source), pieceSize_(pieceSize), layout_(PieceLayoutOf(source)), observer_(observer),
      recovery_(layout_.placeholder, recoveryCount) {
  progress_.kind = JobProgress::Kind::Split;
  progress_.fileName = NameAfterBackslash(source);
  const std::int64_t pieces = (length + pieceSize - 1) / pieceSize;
  progress_.diskCount = static_cast<int>(std::min<std::int64_t>(pieces, std::numeric_limits<int>::max()));
  progress_.bytesTotal = length;
}

QString SplitRun::Run() {
  // 3. The folder may exist already; one that cannot be made makes the opens
  // below fail.
  folderMade_ = CreateFolder(layout_.folder);

  // 4. Creates the placeholder empty; one already there (perhaps a file a
  // join rebuilt) is not touched, nor is anything a link there points to.
  // Failing to open it changes nothing.
  UniqueHandle(OpenPlaceholder(layout_.placeholder, placeholderMade_)).Close();

  // 5.
  chunk_ = std::min(pieceSize_, kCopyBufferBytes);
  if (!buffers_[0].Reserve(chunk_) || !buffers_[1].Reserve(chunk_)) return Stop(QString());

  // 6. A read-only source, or one held by another program, ends here.
  sourceFile_ = UniqueHandle(OpenPieceMode(source_));
  if (!sourceFile_.valid()) return Stop(kFalse);

  // 7. The first bytes are read before the first piece is made, so a source
  // that runs out exactly at a piece boundary leaves no empty piece after it.
  DWORD n = 0;
  if (!ReadAhead(n)) return Stop(QString());

  // A list left by an earlier split would not fit the pieces about to be
  // written; one that cannot be removed stops the split before any piece.
  if (!SplitChecksums::RemoveOldList(layout_.placeholder)) return Stop(kFalse);
  if (!recovery_.RemoveOld()) return Stop(kFalse);

  // 8.
  std::int16_t b = 1;
  while (n > 0) {
    // A link in the piece's place is removed, never followed; a file that
    // appears between the deletion and the creation stops the split.
    const QString piecePath = PiecePath(layout_.placeholder, b);
    if (EntryExists(piecePath) && !DeleteNamedFile(piecePath)) return Stop(QString());
    piece_ = UniqueHandle(CreateOwnFile(piecePath));
    if (!piece_.valid()) return Stop(kFalse);
    piecesMade_ = b;
    progress_.disk = b;
    checksums_.BeginPiece();

    switch (CopyPiece(n)) {
      case Copy::Done: break;
      case Copy::WriteFailed: return Stop(kFalse);
      case Copy::ReadFailed: return Stop(QString());
      case Copy::Cancelled: return Cancel();
    }
    // The disk writes this piece while we copy the next; a flush that has
    // failed by now stops the split at once.
    if (!flushes_.FlushAndClose(std::move(piece_), cancelRequested_)) return Cancel();
    if (flushes_.Failed()) return Stop(kFalse);

    if (!ReadAhead(n)) return Stop(QString());
    checksums_.EndPiece();
    // The counter is 16-bit and passes 32767 after the read: a source of
    // 32767 pieces or more fails even when that piece was its last.
    if (b == std::numeric_limits<std::int16_t>::max()) return Stop(QString());
    ++b;
  }

  // 9. Every piece is on the disk before success is reported. Pieces of an
  // earlier split into more pieces would join after ours.
  sourceFile_.Close();
  const std::optional<bool> flushed = flushes_.Finish(cancelRequested_);
  if (!flushed) return Cancel();
  if (!*flushed) return Stop(kFalse);
  for (int number = b; FileExists(PiecePath(layout_.placeholder, number)); ++number) {
    if (!DeleteNamedFile(PiecePath(layout_.placeholder, number))) return Stop(QString());
  }
  // Recovery data over the pieces on the disk, listed with them.
  std::vector<OtherListedFile> recoveryLines;
  if (!recovery_.Write(b - 1, recoveryLines)) return Stop(kFalse);
  for (OtherListedFile& line : recoveryLines) checksums_.ListOther(std::move(line));
  // Last, so that a list is there only beside a complete set of pieces. One
  // that cannot be written fails the split like a piece that cannot.
  if (!checksums_.WriteList(layout_.placeholder)) return Stop(kFalse);
  MsgBox(QStringLiteral("The File have been successfully splitted."), vbInformation);
  return kTrue;
}

SplitRun::Copy SplitRun::CopyPiece(DWORD n) {
  std::int64_t left = pieceSize_;
  while (true) {
    if (observer_.CancelRequested()) return Copy::Cancelled;
    // Waits for the other buffer's hash, then hashes this one meanwhile.
    checksums_.Start(Buffer(), n);
    DWORD written = 0;
    if (!WriteFile(piece_.get(), Buffer(), n, &written, nullptr)) return Copy::WriteFailed;
    current_ ^= 1;  // the next read goes into the buffer not being hashed
    left -= n;
    progress_.bytesDone += n;
    observer_.Progress(progress_);
    if (left == 0) return Copy::Done;
    if (!ReadFile(sourceFile_.get(), Buffer(), static_cast<DWORD>(std::min<std::int64_t>(left, chunk_)), &n,
                  nullptr)) {
      return Copy::ReadFailed;
    }
    if (n == 0) return Copy::Done;
  }
}

bool SplitRun::ReadAhead(DWORD& n) {
  return ReadFile(sourceFile_.get(), Buffer(), static_cast<DWORD>(chunk_), &n, nullptr) != 0;
}

QString SplitRun::Stop(const QString& result) {
  // Closed first: no file stays held while the box is up, and a piece still
  // open could not be deleted.
  piece_.Close();
  sourceFile_.Close();
  flushes_.Abandon();
  TakeBackPieces();
  recovery_.TakeBack();
  ShowFailureWarning();
  return result;
}

QString SplitRun::Cancel() {
  piece_.Close();
  sourceFile_.Close();
  flushes_.Abandon();
  TakeBackPieces();
  recovery_.TakeBack();
  if (placeholderMade_) DeleteNamedFile(layout_.placeholder);
  // Only an empty folder goes: anything else in it is not ours.
  if (folderMade_) RemoveEmptyFolder(layout_.folder);
  MsgBox(QStringLiteral("The split was cancelled; nothing was kept."), vbInformation);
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

}  // namespace

QString SplitFile(const QString& sourcePath, int32_t pieceSize) {
  JobObserver nobody;
  return SplitFile(sourcePath, pieceSize, nobody);
}

QString SplitFile(const QString& sourcePath, int32_t pieceSize, JobObserver& observer, int recoveryCount) {
  // "/home/ann/a.bin" is split as "\home\ann\a.bin": the piece names are cut
  // at backslashes only.
  const QString source = QString(sourcePath).replace(u'/', u'\\');

  // 1. Size check. The quotient is taken in floating point, so a negative
  // piece size is refused like a short source, while a piece size of 0 (a
  // division by zero) and an unreadable length are failures.
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize == 0) {
    ShowFailureWarning();
    return {};
  }
  if (static_cast<double>(*length) / static_cast<double>(pieceSize) < 1.0) {
    MsgBox(QStringLiteral("The file you specfied is less than the size you specifed, aborting."),
           vbInformation);
    return {};
  }

  // 2. onwards.
  return SplitRun(source, pieceSize, *length, observer, recoveryCount).Run();
}

}  // namespace velto
