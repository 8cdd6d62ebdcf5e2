// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.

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

// Deletes the pieces numbered from `first` on, left by an earlier split of the
// same file into more pieces, so that a join stops at our last one. False
// when one of them cannot be deleted.
bool RemoveStalePieces(const QString& placeholder, int first) {
  for (int number = first; FileExists(PiecePath(placeholder, number)); ++number) {
    if (!DeleteNamedFile(PiecePath(placeholder, number))) return false;
  }
  return true;
}

}  // namespace

QString SplitFile(const QString& sourcePath, int32_t pieceSize) {
  // "/home/ann/a.bin" is split as "\home\ann\a.bin": the piece names are cut
  // at backslashes only.
  const QString source = QString(sourcePath).replace(u'/', u'\\');

  // Both close themselves on every road out; the warning closes them first,
  // so that no file stays held while the box is up.
  UniqueHandle sourceFile;
  UniqueHandle piece;
  const auto failureWarning = [&] {
    piece.Close();
    sourceFile.Close();
    ShowFailureWarning();
    return QString();
  };

  // 1. Size check. The quotient is taken in floating point, so a negative
  // piece size is refused like a short source, while a piece size of 0 (a
  // division by zero) and an unreadable length are failures.
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize == 0) return failureWarning();
  if (static_cast<double>(*length) / static_cast<double>(pieceSize) < 1.0) {
    MsgBox(QStringLiteral("The file you specfied is less than the size you specifed, aborting."),
           vbInformation);
    return {};
  }

  // 2. and 3. The folder may exist already; one that cannot be made makes the
  // opens below fail.
  const PieceLayout layout = PieceLayoutOf(source);
  CreateDirectoryA(ToAnsi(layout.folder).constData(), nullptr);

  // 4. Creates the placeholder empty; one already there (perhaps a file a
  // join rebuilt) is not touched. Failing to open it changes nothing.
  UniqueHandle(OpenPieceMode(layout.placeholder)).Close();

  // 5.
  const std::int32_t chunk = std::min(pieceSize, kCopyBufferBytes);
  CopyBuffer buffer;
  if (!buffer.Reserve(chunk)) return failureWarning();

  // 6. A read-only source, or one held by another program, ends here.
  sourceFile = UniqueHandle(OpenPieceMode(source));
  if (!sourceFile.valid()) return kFalse;

  // 7. The first bytes are read before the first piece is made, so a source
  // that runs out exactly at a piece boundary leaves no empty piece after it.
  DWORD n = 0;
  if (!ReadFile(sourceFile.get(), buffer.data(), static_cast<DWORD>(chunk), &n, nullptr)) {
    return failureWarning();
  }

  // 8.
  std::int16_t b = 1;
  while (n > 0) {
    const QString piecePath = PiecePath(layout.placeholder, b);
    if (FileExists(piecePath) && !DeleteNamedFile(piecePath)) return failureWarning();
    piece = UniqueHandle(OpenPieceMode(piecePath));
    if (!piece.valid()) return kFalse;

    // Up to pieceSize bytes, chunk by chunk; the first chunk is in hand.
    std::int64_t left = pieceSize;
    while (true) {
      DWORD written = 0;
      if (!WriteFile(piece.get(), buffer.data(), n, &written, nullptr)) {
        RemoveStalePieces(layout.placeholder, b + 1);
        return kFalse;
      }
      left -= n;
      if (left == 0) break;
      if (!ReadFile(sourceFile.get(), buffer.data(),
                    static_cast<DWORD>(std::min<std::int64_t>(left, chunk)), &n, nullptr)) {
        RemoveStalePieces(layout.placeholder, b + 1);
        return failureWarning();
      }
      if (n == 0) break;
    }
    FlushFileBuffers(piece.get());
    piece.Close();

    if (!ReadFile(sourceFile.get(), buffer.data(), static_cast<DWORD>(chunk), &n, nullptr)) {
      RemoveStalePieces(layout.placeholder, b + 1);
      return failureWarning();
    }
    // The counter is 16-bit and passes 32767 after the read: a source of
    // 32767 pieces or more fails even when that piece was its last.
    if (b == std::numeric_limits<std::int16_t>::max()) return failureWarning();
    ++b;
  }

  // 9.
  sourceFile.Close();
  if (!RemoveStalePieces(layout.placeholder, b)) return failureWarning();
  MsgBox(QStringLiteral("The File have been successfully splitted."), vbInformation);
  return kTrue;
}
