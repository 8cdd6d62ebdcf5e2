// JoinFile: rebuilds a file from the pieces named after it, in number order.
// The pieces are only read. The file is rebuilt beside the target and takes
// its place only when complete, so a join that stops leaves the target as it
// was.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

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
  JoinRun(const QString& targetPath, int pieceCount) : targetPath_(targetPath), pieceCount_(pieceCount) {}

  bool Run();

 private:
  // Appends one whole piece to the work file, chunk by chunk.
  bool AppendPiece(const QString& piecePath, std::int64_t length);
  // Closes every file, deletes the work file, shows the failure warning.
  bool Stop();

  const QString targetPath_;
  const int pieceCount_;
  QString workPath_;
  CopyBuffer buffer_;
  UniqueHandle target_;
  UniqueHandle work_;
  UniqueHandle piece_;
};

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
    if (!AppendPiece(piecePath, *length)) return Stop();
    if (!FlushFileBuffers(work_.get())) return Stop();
  }

  // 6. The rebuilt file is on the disk before it takes the target's name.
  if (!work_.Close()) return Stop();
  target_.Close();
  if (!ReplaceFileA(ToAnsi(targetPath_).constData(), ToAnsi(workPath_).constData(), nullptr,
                    REPLACEFILE_WRITE_THROUGH, nullptr, nullptr)) {
    return Stop();
  }
  MsgBox(QStringLiteral("The Files have been successfully joined."), vbInformation);
  return true;
}

bool JoinRun::AppendPiece(const QString& piecePath, std::int64_t length) {
  const std::int64_t chunk = std::min<std::int64_t>(length, kCopyBufferBytes);
  if (!buffer_.Reserve(chunk)) return false;
  piece_ = UniqueHandle(OpenPieceForReading(piecePath));
  if (!piece_.valid()) return false;
  for (std::int64_t left = length; left > 0;) {
    const auto count = static_cast<DWORD>(std::min(left, chunk));
    DWORD got = 0;
    // A piece that cannot be read, or that shrank since it was measured,
    // ends the join rather than put bytes never read into the target.
    if (!ReadFile(piece_.get(), buffer_.data(), count, &got, nullptr) || got != count) return false;
    DWORD written = 0;
    if (!WriteFile(work_.get(), buffer_.data(), count, &written, nullptr)) return false;
    left -= count;
  }
  return piece_.Close() != 0;
}

bool JoinRun::Stop() {
  piece_.Close();
  work_.Close();
  target_.Close();
  if (!workPath_.isEmpty()) DeleteNamedFile(workPath_);
  ShowFailureWarning();
  return false;
}

}  // namespace

bool JoinFile(const QString& targetPath) {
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
  return JoinRun(targetPath, counter - 1).Run();
}
