/*
 * Writes a file whole or not at all. The constructor makes the temporary file; Write and WriteAt
 * fill it through its handle; Place flushes it, closes it, gives it its final name and may flush
 * the folder. PlaceHolding does the same but keeps the handle open. On any failure the temporary
 * is deleted, with the failing call's error put back. Once placement succeeds, temporary_ is
 * emptied, so the destructor's Drop never deletes a placed file.
 */
#include "platform/files/WholeFileWrite.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/AnsiText.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/PosixBridge.h"
#include "platform/files/SystemReason.h"
#include "platform/files/TemporaryFiles.h"

namespace velto {

WholeFileWrite::WholeFileWrite(const QString& finalPath, const QString& temporaryStem) : final_(finalPath) {
  TemporaryFile made = CreateTemporaryFile(temporaryStem);
  handle_ = std::move(made.handle);
  temporary_ = made.path;
}

bool WholeFileWrite::Write(const QByteArray& bytes) {
  DWORD written = 0;
  return WriteFile(handle_.get(), bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == static_cast<DWORD>(bytes.size());
}

bool WholeFileWrite::WriteAt(std::int64_t offset, const void* data, std::size_t size) {
  // Each write takes a DWORD count, so larger buffers go in 1 GiB parts: 3 GiB at offset o is
  // written at o, o+1 GiB and o+2 GiB.
  constexpr std::size_t kMostAtOnce = std::size_t{1} << 30;
  const auto* bytes = static_cast<const char*>(data);
  for (std::size_t done = 0; done < size;) {
    const std::size_t part = std::min(size - done, kMostAtOnce);
    if (!WriteFileAt(handle_.get(), offset + static_cast<std::int64_t>(done), bytes + done, static_cast<DWORD>(part))) {
      return false;
    }
    done += part;
  }
  return true;
}

bool WholeFileWrite::Place(Placement placement, FolderFlush flush) {
  // Each step runs only if the one before succeeded: the bytes reach the disk before the name
  // changes, so the final name never shows a partial file.
  const bool whole =
      handle_.valid() && FlushFileBuffers(handle_.get()) && handle_.Close() && Rename(placement, flush);
  if (whole) {
    temporary_.clear();
    return true;
  }
  // Drop's close and delete can overwrite the last error, so it is saved first and restored
  // afterwards.
  const SystemError why = LastSystemError();
  Drop();
  RestoreSystemError(why);
  return false;
}

UniqueHandle WholeFileWrite::PlaceHolding(Placement placement) {
  // The handle is never closed here, so the file stays held across the rename, and the folder is
  // always flushed before returning.
  if (handle_.valid() && FlushFileBuffers(handle_.get()) && Rename(placement, FolderFlush::Now)) {
    temporary_.clear();
    // Moving out leaves handle_ invalid, so a later Drop closes nothing.
    return std::move(handle_);
  }
  const SystemError why = LastSystemError();
  Drop();
  RestoreSystemError(why);
  return {};
}

bool WholeFileWrite::Rename(Placement placement, FolderFlush flush) {
  const bool now = flush == FolderFlush::Now;
  switch (placement) {
    case Placement::Replace:
      return MoveFileExA(ToAnsi(temporary_).constData(), ToAnsi(final_).constData(),
                         MOVEFILE_REPLACE_EXISTING | (now ? MOVEFILE_WRITE_THROUGH : 0)) != 0;
    case Placement::ReplaceKeepingPermissions:
      return ReplaceFileA(ToAnsi(final_).constData(), ToAnsi(temporary_).constData(), nullptr,
                          now ? REPLACEFILE_WRITE_THROUGH : 0, nullptr, nullptr) != 0;
    case Placement::NeverReplace: break;
  }
  // A link never replaces: a file that took the name meanwhile stays.
  const std::string from = ToPosixPath(ToAnsi(temporary_).constData());
  const std::string to = ToPosixPath(ToAnsi(final_).constData());
  // link fails with EEXIST when the final name is taken, which reaches the caller as
  // ERROR_ALREADY_EXISTS.
  if (::link(from.c_str(), to.c_str()) != 0) {
    SetLastErrorFromErrno(errno);
    return false;
  }
  ::unlink(from.c_str());
  // The folder is flushed only for FolderFlush::Now; with ByCaller the link alone counts as
  // success.
  return !now || FlushFolderOf(to) != 0;
}

void WholeFileWrite::Drop() {
  handle_.Close();
  // After a successful placement temporary_ is empty, so nothing is deleted.
  if (!temporary_.isEmpty()) DeleteFileA(ToAnsi(temporary_).constData());
  temporary_.clear();
}

}  // namespace velto
