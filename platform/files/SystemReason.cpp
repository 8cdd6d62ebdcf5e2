#include "platform/files/SystemReason.h"

#include <cstring>

#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// For a code set without an errno: the nearest of the system's wordings.
const char* WordsForCode(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS: return "Success";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "No such file or directory";
    case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
    case ERROR_ACCESS_DENIED: return "Permission denied";
    case ERROR_INVALID_HANDLE: return "Bad file descriptor";
    case ERROR_NOT_ENOUGH_MEMORY: return "Cannot allocate memory";
    case ERROR_GEN_FAILURE: return "Input/output error";
    case ERROR_SHARING_VIOLATION: return "File is in use by another program";
    case ERROR_INVALID_PARAMETER: return "Invalid argument";
    case ERROR_DISK_FULL: return "No space left on device";
    case ERROR_DIR_NOT_EMPTY: return "Directory not empty";
    case ERROR_ALREADY_EXISTS: return "File exists";
    case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
    case ERROR_CANT_RESOLVE_FILENAME: return "Too many levels of symbolic links";
    default: return nullptr;
  }
}

}  // namespace

void RestoreSystemError(const SystemError& error) { FailWithSystemError(error); }

QString SystemReason(const SystemError& error) {
  if (error.own) return QString::fromUtf8(error.own);
  // strerrordesc_np rather than strerror: never translated, never a buffer
  // shared between threads.
  if (error.number != 0) {
    if (const char* words = ::strerrordesc_np(error.number)) return QString::fromUtf8(words);
    return QStringLiteral("Unknown error ") + QString::number(error.number);
  }
  if (const char* words = WordsForCode(error.code)) return QString::fromUtf8(words);
  return QStringLiteral("Unknown error ") + QString::number(error.code);
}

}  // namespace velto
