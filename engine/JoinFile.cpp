// JoinFile: rebuilds a file from the pieces named after it, in number order.
// The pieces are only read. The file is rebuilt beside the target and takes
// its place only when complete, so a join that stops leaves the target as it
// was.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/FlushQueue.h"
#include "engine/JobObserver.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

void ShowFailureWarning() {
  MsgBox(QStringLiteral("The file could not be located or, ") + QStringLiteral("\r\n") +
             QStringLiteral("You did not choose a file"),
         vbExclamation);
}

// The file the join writes, beside the target: "report.doc.joining", or
// "report.doc.joining2" and so on when that name is taken (left by a join
// that was killed, say). Invalid when none can be made.
UniqueHandle CreateWorkFile(const QString& targetPath, QString& workPath) {
  for (int attempt = 1; attempt <= 100; ++attempt) {
    workPath = targetPath + QStringLiteral(".joining") + (attempt > 1 ? QString::number(attempt) : QString());
    UniqueHandle file(CreateOwnFile(workPath));
    if (file.valid() || GetLastError() != ERROR_ALREADY_EXISTS) return file;
  }
  return UniqueHandle();
}

// One join, from the moment the target is held: the work file it writes, so
// that a join that stops can take it back.
class JoinRun {
 public:
  JoinRun(const QString& targetPath, int pieceCount, JobObserver& observer);

  bool Run();

 private:
  enum class Copy { Done, Failed, Cancelled };

  // The one copying loop: appends one whole piece to the work file, chunk by
  // chunk, polling the cancel request and reporting progress at every chunk.
  Copy AppendPiece(const QString& piecePath, std::int64_t length);
  // Closes every file and deletes the work file.
  void TakeBack();
  // TakeBack, then the failure warning.
  bool Stop();
  // TakeBack, then the notice that nothing was kept.
  bool Cancel();

  const QString targetPath_;
  const int pieceCount_;
  JobObserver& observer_;
  const FlushQueue::GiveUp cancelRequested_ = [this] { return observer_.CancelRequested(); };
  JobProgress progress_;
  QString workPath_;
  CopyBuffer buffer_;
  UniqueHandle target_;
  UniqueHandle work_;
  UniqueHandle piece_;
  FlushQueue flushes_;  // after the handles: it ends first, while they are open
};

JoinRun::JoinRun(const QString& targetPath, int pieceCount, JobObserver& observer)
    : targetPath_(targetPath), pieceCount_(pieceCount), observer_(observer) {
  progress_.kind = JobProgress::Kind::Join;
  progress_.fileName = NameAfterBackslash(QString(targetPath).replace(u'/', u'\\'));
  // For the progress bar only: each piece is measured again when its turn comes.
  for (int i = 1; i <= pieceCount; ++i) progress_.bytesTotal += FileLength(PiecePath(targetPath, i)).value_or(0);
}

bool JoinRun::Run() {
  // 4. A read-only target, or one in use, stays as it was. It is held until
  // the rebuilt file takes its place, so that nobody takes it meanwhile.
  target_ = UniqueHandle(OpenTargetToReplace(targetPath_));
  if (!target_.valid()) return Stop();
  work_ = CreateWorkFile(targetPath_, workPath_);
  if (!work_.valid()) return Stop();

  // 5.
  for (int i = 1; i <= pieceCount_; ++i) {
    const QString piecePath = PiecePath(targetPath_, i);
    const std::optional<std::int64_t> length = FileLength(piecePath);
    if (!length) return Stop();
    progress_.disk = i;
    switch (AppendPiece(piecePath, *length)) {
      case Copy::Done: break;
      case Copy::Failed: return Stop();
      case Copy::Cancelled: return Cancel();
    }
    // The disk writes what we have appended while we copy on; a flush that
    // has failed by now stops the join at once.
    if (!flushes_.Flush(work_.get(), cancelRequested_)) return Cancel();
    if (flushes_.Failed()) return Stop();
  }

  // 6. The rebuilt file is on the disk before it takes the target's name.
  const std::optional<bool> flushed = flushes_.Finish(cancelRequested_);
  if (!flushed) return Cancel();
  if (!*flushed || !FlushFileBuffers(work_.get()) || !work_.Close()) return Stop();
  target_.Close();
  if (!ReplaceFileA(ToAnsi(targetPath_).constData(), ToAnsi(workPath_).constData(), nullptr,
                    REPLACEFILE_WRITE_THROUGH, nullptr, nullptr)) {
    return Stop();
  }
  MsgBox(QStringLiteral("The Files have been successfully joined."), vbInformation);
  return true;
}

JoinRun::Copy JoinRun::AppendPiece(const QString& piecePath, std::int64_t length) {
  const std::int64_t chunk = std::min<std::int64_t>(length, kCopyBufferBytes);
  if (!buffer_.Reserve(chunk)) return Copy::Failed;
  piece_ = UniqueHandle(OpenPieceForReading(piecePath));
  if (!piece_.valid()) return Copy::Failed;
  for (std::int64_t left = length; left > 0;) {
    if (observer_.CancelRequested()) return Copy::Cancelled;
    const auto count = static_cast<DWORD>(std::min(left, chunk));
    DWORD got = 0;
    // A piece that cannot be read, or that shrank since it was measured,
    // ends the join rather than put bytes never read into the target.
    if (!ReadFile(piece_.get(), buffer_.data(), count, &got, nullptr) || got != count) return Copy::Failed;
    DWORD written = 0;
    if (!WriteFile(work_.get(), buffer_.data(), count, &written, nullptr)) return Copy::Failed;
    left -= count;
    progress_.bytesDone += count;
    observer_.Progress(progress_);
  }
  return piece_.Close() ? Copy::Done : Copy::Failed;
}

void JoinRun::TakeBack() {
  // The flush thread lets go of the work file before it is closed.
  flushes_.Abandon();
  piece_.Close();
  work_.Close();
  target_.Close();
  if (!workPath_.isEmpty()) DeleteNamedFile(workPath_);
}

bool JoinRun::Stop() {
  TakeBack();
  ShowFailureWarning();
  return false;
}

bool JoinRun::Cancel() {
  TakeBack();
  MsgBox(QStringLiteral("The join was cancelled; nothing was kept."), vbInformation);
  return false;
}

}  // namespace

bool JoinFile(const QString& targetPath) {
  JobObserver nobody;
  return JoinFile(targetPath, nobody);
}

bool JoinFile(const QString& targetPath, JobObserver& observer) {
  // 1. and 2. (an empty target path names no file)
  if (!FileExists(targetPath) || !FileExists(PiecePath(targetPath, 1))) {
    ShowFailureWarning();
    return false;
  }

  // 3. Consecutive pieces from 1 on: those after the first gap are ignored.
  // The counter is 16-bit, so 32767 pieces or more fail.
  std::int16_t counter = 1;
  do {
    if (counter == std::numeric_limits<std::int16_t>::max()) {
      ShowFailureWarning();
      return false;
    }
    ++counter;
  } while (OrdinaryFileExists(PiecePath(targetPath, counter)));

  // 4. onwards.
  return JoinRun(targetPath, counter - 1, observer).Run();
}

}  // namespace velto
