// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.
// A split that stops part way takes back the pieces it wrote, so that no
// join can rebuild a truncated file from them.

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
  SplitRun(const QString& source, std::int32_t pieceSize)
      : source_(source), pieceSize_(pieceSize), layout_(PieceLayoutOf(source)) {}

  QString Run();

 private:
  enum class Copy { Done, WriteFailed, ReadFailed };

  // Writes the n bytes in hand, then reads and writes on until the piece
  // holds pieceSize bytes or the source ends.
  Copy CopyPiece(DWORD n);
  // Reads the first bytes of the next piece; false when the read fails.
  bool ReadAhead(DWORD& n);
  // Closes every file, takes back the pieces, shows the failure warning.
  QString Stop(const QString& result);
  // Deletes the pieces this run wrote, and the pieces of an earlier split
  // that follow them: a join must find no piece 1, nor a mixture.
  void TakeBackPieces();

  const QString source_;
  const std::int32_t pieceSize_;
  const PieceLayout layout_;
  std::int32_t chunk_ = 0;
  CopyBuffer buffer_;
  UniqueHandle sourceFile_;
  UniqueHandle piece_;
  int piecesMade_ = 0;  // pieces 1 to this are ours
};

QString SplitRun::Run() {
  // 3. The folder may exist already; one that cannot be made makes the opens
  // below fail.
  CreateDirectoryA(ToAnsi(layout_.folder).constData(), nullptr);

  // 4. Creates the placeholder empty; one already there (perhaps a file a
  // join rebuilt) is not touched, nor is anything a link there points to.
  // Failing to open it changes nothing.
  bool placeholderMade = false;
  UniqueHandle(OpenPlaceholder(layout_.placeholder, placeholderMade)).Close();

  // 5.
  chunk_ = std::min(pieceSize_, kCopyBufferBytes);
  if (!buffer_.Reserve(chunk_)) return Stop(QString());

  // 6. A read-only source, or one held by another program, ends here.
  sourceFile_ = UniqueHandle(OpenPieceMode(source_));
  if (!sourceFile_.valid()) return Stop(kFalse);

  // 7. The first bytes are read before the first piece is made, so a source
  // that runs out exactly at a piece boundary leaves no empty piece after it.
  DWORD n = 0;
  if (!ReadAhead(n)) return Stop(QString());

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

    switch (CopyPiece(n)) {
      case Copy::Done: break;
      case Copy::WriteFailed: return Stop(kFalse);
      case Copy::ReadFailed: return Stop(QString());
    }
    if (!FlushFileBuffers(piece_.get())) return Stop(kFalse);
    if (!piece_.Close()) return Stop(kFalse);

    if (!ReadAhead(n)) return Stop(QString());
    // The counter is 16-bit and passes 32767 after the read: a source of
    // 32767 pieces or more fails even when that piece was its last.
    if (b == std::numeric_limits<std::int16_t>::max()) return Stop(QString());
    ++b;
  }

  // 9. Pieces of an earlier split into more pieces would join after ours.
  sourceFile_.Close();
  for (int number = b; FileExists(PiecePath(layout_.placeholder, number)); ++number) {
    if (!DeleteNamedFile(PiecePath(layout_.placeholder, number))) return Stop(QString());
  }
  MsgBox(QStringLiteral("The File have been successfully splitted."), vbInformation);
  return kTrue;
}

SplitRun::Copy SplitRun::CopyPiece(DWORD n) {
  std::int64_t left = pieceSize_;
  while (true) {
    DWORD written = 0;
    if (!WriteFile(piece_.get(), buffer_.data(), n, &written, nullptr)) return Copy::WriteFailed;
    left -= n;
    if (left == 0) return Copy::Done;
    if (!ReadFile(sourceFile_.get(), buffer_.data(), static_cast<DWORD>(std::min<std::int64_t>(left, chunk_)),
                  &n, nullptr)) {
      return Copy::ReadFailed;
    }
    if (n == 0) return Copy::Done;
  }
}

bool SplitRun::ReadAhead(DWORD& n) {
  return ReadFile(sourceFile_.get(), buffer_.data(), static_cast<DWORD>(chunk_), &n, nullptr) != 0;
}

QString SplitRun::Stop(const QString& result) {
  // Closed first: no file stays held while the box is up, and a piece still
  // open could not be deleted.
  piece_.Close();
  sourceFile_.Close();
  TakeBackPieces();
  ShowFailureWarning();
  return result;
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
  return SplitRun(source, pieceSize).Run();
}
