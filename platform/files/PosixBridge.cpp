/*
 * Keeps, for each thread, the last error of a file call as a SystemError and maps POSIX errno
 * values onto the Windows codes that GetLastError reports. Failing calls record either an errno,
 * from which the code is derived, or a bare code, or a code with words of our own; the Fail
 * helpers record and give 0, so a caller can return their result directly. It also converts paths
 * to the POSIX form and takes non-blocking flock locks.
 */
#include "platform/files/PosixBridge.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/SystemReason.h"

namespace velto {

namespace {

// The errno beside the code, so that the reason survives the mapping.
thread_local SystemError lastError;

// Several errnos collapse onto one code (EACCES, EPERM, EISDIR and EROFS all give
// ERROR_ACCESS_DENIED), which is why lastError keeps the errno beside it; an errno not listed,
// such as EIO, becomes ERROR_GEN_FAILURE.
DWORD WindowsErrorOf(int errorNumber) {
  switch (errorNumber) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EWOULDBLOCK: return ERROR_SHARING_VIOLATION;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return ERROR_DISK_FULL;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ELOOP: return ERROR_CANT_RESOLVE_FILENAME;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    default: return ERROR_GEN_FAILURE;
  }
}

}  // namespace

std::string ToPosixPath(const char* windowsPath) {
  std::string path = windowsPath ? windowsPath : "";
  // "\home\ann\x.txt" becomes "/home/ann/x.txt"; a null pointer gives an empty path.
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

void SetLastErrorFromErrno(int errorNumber) { lastError = {WindowsErrorOf(errorNumber), errorNumber, nullptr}; }

DWORD GetLastError() { return lastError.code; }

// The errno is 0 here, so SystemReason words the reason from the code alone.
void SetLastError(DWORD dwErrCode) { lastError = {dwErrCode, 0, nullptr}; }

SystemError LastSystemError() { return lastError; }

BOOL FailWith(DWORD error) {
  SetLastError(error);
  return 0;
}

BOOL FailWithOwnReason(DWORD error, const char* words) { return FailWithSystemError({error, 0, words}); }

BOOL FailWithSystemError(const SystemError& error) {
  lastError = error;
  return 0;
}

DWORD LockWithoutWaiting(int fd, int mode) {
  int locked;
  do {
    // LOCK_NB keeps the call from waiting; a signal interrupting it (EINTR) only repeats the
    // attempt.
    locked = ::flock(fd, mode | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return ERROR_SUCCESS;
  // errno is still the one the failed flock set, since nothing ran in between.
  return errno == EWOULDBLOCK ? ERROR_SHARING_VIOLATION : ERROR_GEN_FAILURE;
}

}  // namespace velto
