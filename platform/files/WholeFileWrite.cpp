#include "platform/files/WholeFileWrite.h"

#include <unistd.h>

#include <cerrno>

#include "platform/files/AnsiText.h"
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

bool WholeFileWrite::Place(Placement placement) {
  const bool whole = handle_.valid() && FlushFileBuffers(handle_.get()) && handle_.Close() && Rename(placement);
  if (whole) {
    temporary_.clear();
    return true;
  }
  const SystemError why = LastSystemError();
  Drop();
  RestoreSystemError(why);
  return false;
}

UniqueHandle WholeFileWrite::PlaceHolding(Placement placement) {
  if (handle_.valid() && FlushFileBuffers(handle_.get()) && Rename(placement)) {
    temporary_.clear();
    return std::move(handle_);
  }
  const SystemError why = LastSystemError();
  Drop();
  RestoreSystemError(why);
  return {};
}

bool WholeFileWrite::Rename(Placement placement) {
  switch (placement) {
    case Placement::Replace:
      return MoveFileExA(ToAnsi(temporary_).constData(), ToAnsi(final_).constData(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    case Placement::ReplaceKeepingPermissions:
      return ReplaceFileA(ToAnsi(final_).constData(), ToAnsi(temporary_).constData(), nullptr,
                          REPLACEFILE_WRITE_THROUGH, nullptr, nullptr) != 0;
    case Placement::NeverReplace: break;
  }
  // A link never replaces: a file that took the name meanwhile stays.
  const std::string from = ToPosixPath(ToAnsi(temporary_).constData());
  const std::string to = ToPosixPath(ToAnsi(final_).constData());
  if (::link(from.c_str(), to.c_str()) != 0) {
    SetLastErrorFromErrno(errno);
    return false;
  }
  ::unlink(from.c_str());
  return FlushFolderOf(to) != 0;
}

void WholeFileWrite::Drop() {
  handle_.Close();
  if (!temporary_.isEmpty()) DeleteFileA(ToAnsi(temporary_).constData());
  temporary_.clear();
}

}  // namespace velto
