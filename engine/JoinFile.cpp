// JoinFile: rebuilds a file from the pieces named after it, in number order.
// The pieces are only read; the target is replaced.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

bool JoinFile(const QString& targetPath) {
  // Both close themselves on every road out; the warning closes them first,
  // so that no file stays held while the box is up.
  UniqueHandle target;
  UniqueHandle piece;
  const auto failureWarning = [&] {
    piece.Close();
    target.Close();
    MsgBox(QStringLiteral("The file could not be located or, ") + QStringLiteral("\r\n") +
               QStringLiteral("You did not choose a file"),
           vbExclamation);
    return false;
  };

  // 1. and 2. (an empty target path names no file)
  if (!FileExists(targetPath)) return failureWarning();
  if (!FileExists(PiecePath(targetPath, 1))) return failureWarning();

  // 3. Consecutive pieces from 1 on: those after the first gap are ignored.
  // The counter is 16-bit, so 32767 pieces or more fail.
  std::int16_t counter = 1;
  do {
    if (counter == std::numeric_limits<std::int16_t>::max()) return failureWarning();
    ++counter;
  } while (OrdinaryFileExists(PiecePath(targetPath, counter)));
  const int pieceCount = counter - 1;

  // 4. A read-only target, or one in use, stays as it was.
  if (!DeleteNamedFile(targetPath)) return failureWarning();
  target = UniqueHandle(OpenPieceMode(targetPath));
  if (!target.valid()) return false;

  // 5.
  CopyBuffer buffer;
  for (int i = 1; i <= pieceCount; ++i) {
    const QString piecePath = PiecePath(targetPath, i);
    const std::optional<std::int64_t> length = FileLength(piecePath);
    if (!length) return failureWarning();
    const std::int64_t chunk = std::min<std::int64_t>(*length, kCopyBufferBytes);
    if (!buffer.Reserve(chunk)) return failureWarning();
    piece = UniqueHandle(OpenPieceMode(piecePath));
    if (!piece.valid()) return false;

    for (std::int64_t left = *length; left > 0;) {
      const auto count = static_cast<DWORD>(std::min(left, chunk));
      DWORD got = 0;
      // A piece that cannot be read, or that shrank since it was measured,
      // ends the join rather than put bytes never read into the target.
      if (!ReadFile(piece.get(), buffer.data(), count, &got, nullptr) || got != count) {
        return failureWarning();
      }
      DWORD written = 0;
      if (!WriteFile(target.get(), buffer.data(), count, &written, nullptr)) return false;
      left -= count;
    }
    FlushFileBuffers(target.get());
    piece.Close();
  }

  // 6.
  target.Close();
  MsgBox(QStringLiteral("The Files have been successfully joined."), vbInformation);
  return true;
}
