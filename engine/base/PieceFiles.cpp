/*
 * Wraps the ANSI Windows file calls, turning each path into 8-bit text with ToAnsi. There is one
 * open mode per use: the access, sharing, disposition and link handling each pick who else may
 * hold the file and whether it may be made.
 */
#include "engine/base/PieceFiles.h"

#include "platform/files/AnsiText.h"

namespace velto {

namespace {

HANDLE Open(const QString& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  // The converted text lives until the whole call has returned, so the pointer stays valid
  // throughout.
  return CreateFileA(ToAnsi(path).constData(), access, share, nullptr, disposition, flags, nullptr);
}

}  // namespace

HANDLE OpenPieceMode(const QString& path) {
  // Share mode 0 keeps every other handle out while this one is held; OPEN_ALWAYS never truncates.
  return Open(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
}

HANDLE OpenSourceForReading(const QString& path) {
  return Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
}

HANDLE OpenPlaceholder(const QString& path, bool& created) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than what it points to.
  const HANDLE handle = Open(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
  // Read straight after CreateFileA: with OPEN_ALWAYS, ERROR_ALREADY_EXISTS means the file was
  // already there, and anything else means this call made it.
  created = handle != INVALID_HANDLE_VALUE && GetLastError() != ERROR_ALREADY_EXISTS;
  return handle;
}

HANDLE CreateOwnFile(const QString& path) {
  // CREATE_NEW fails if anything of that name exists, even a link.
  return Open(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW,
              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

HANDLE OpenPieceForReading(const QString& path) {
  return Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
}

HANDLE OpenTargetToReplace(const QString& path) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
}

bool DeleteNamedFile(const QString& path) { return DeleteFileA(ToAnsi(path).constData()) != 0; }

bool CreateFolder(const QString& path) { return CreateDirectoryA(ToAnsi(path).constData(), nullptr) != 0; }

bool RemoveEmptyFolder(const QString& path) { return RemoveDirectoryA(ToAnsi(path).constData()) != 0; }

}  // namespace velto
