// The kernel32 calls that take a file by name rather than by handle.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/FileApi.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

BOOL FailWithErrno() {
  SetLastErrorFromErrno(errno);
  return 0;
}

}  // namespace

BOOL CreateDirectoryA(const char* lpPathName, void* /*lpSecurityAttributes*/) {
  const std::string path = ToPosixPath(lpPathName);
  if (::mkdir(path.c_str(), 0777) != 0) {
    // A missing name can only be a missing parent folder.
    if (errno == ENOENT) return FailWithSystemError({ERROR_PATH_NOT_FOUND, ENOENT, nullptr});
    SetLastErrorFromErrno(errno);
    return 0;
  }
  return 1;
}

BOOL DeleteFileA(const char* lpFileName) {
  const std::string path = ToPosixPath(lpFileName);
  struct stat status {};
  // A link is deleted itself, whatever it points to.
  if (::lstat(path.c_str(), &status) != 0) return FailWithErrno();
  if (S_ISDIR(status.st_mode)) return FailWithSystemError({ERROR_ACCESS_DENIED, EISDIR, nullptr});
  if (!S_ISREG(status.st_mode)) {
    if (::unlink(path.c_str()) != 0) return FailWithErrno();
    return 1;
  }
  // The read-only attribute protects a file from root as well.
  if (!(status.st_mode & S_IWUSR)) return FailWithOwnReason(ERROR_ACCESS_DENIED, kReadOnlyFile);
  // A file held open without sharing cannot be deleted. The lock taken here is
  // held across the unlink, so nobody takes the file meanwhile. A file we may
  // not even read (mode 0200 for another user) cannot be held by us, and is
  // left to unlink's own checks.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    const DWORD lockError = LockWithoutWaiting(fd, LOCK_EX);
    if (lockError != ERROR_SUCCESS) {
      ::close(fd);
      return FailWith(lockError);
    }
  }
  const int unlinked = ::unlink(path.c_str());
  const int unlinkError = errno;
  if (fd >= 0) ::close(fd);
  if (unlinked != 0) {
    SetLastErrorFromErrno(unlinkError);
    return 0;
  }
  return 1;
}

BOOL RemoveDirectoryA(const char* lpPathName) {
  const std::string path = ToPosixPath(lpPathName);
  if (::rmdir(path.c_str()) != 0) return FailWithErrno();
  return 1;
}

BOOL ReplaceFileA(const char* lpReplacedFileName, const char* lpReplacementFileName,
                  const char* lpBackupFileName, DWORD dwReplaceFlags, void* /*lpExclude*/,
                  void* /*lpReserved*/) {
  if (lpBackupFileName != nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  const std::string replaced = ToPosixPath(lpReplacedFileName);
  const std::string replacement = ToPosixPath(lpReplacementFileName);
  struct stat status {};
  if (::lstat(replaced.c_str(), &status) != 0) return FailWithErrno();
  if (S_ISDIR(status.st_mode)) return FailWithSystemError({ERROR_ACCESS_DENIED, EISDIR, nullptr});
  struct stat incoming {};
  if (::lstat(replacement.c_str(), &incoming) != 0) return FailWithErrno();
  if (!S_ISREG(incoming.st_mode)) return FailWithOwnReason(ERROR_ACCESS_DENIED, kNotAFile);
  // As for deleting: a read-only file stays, and one held open without
  // sharing is locked here until its name has moved on.
  int held = -1;
  if (S_ISREG(status.st_mode)) {
    if (!(status.st_mode & S_IWUSR)) return FailWithOwnReason(ERROR_ACCESS_DENIED, kReadOnlyFile);
    held = ::open(replaced.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (held >= 0) {
      const DWORD lockError = LockWithoutWaiting(held, LOCK_EX);
      if (lockError != ERROR_SUCCESS) {
        ::close(held);
        return FailWith(lockError);
      }
    }
    ::chmod(replacement.c_str(), status.st_mode & 07777);
  }
  const int renamed = ::rename(replacement.c_str(), replaced.c_str());
  const int renameError = errno;
  if (held >= 0) ::close(held);
  if (renamed != 0) {
    SetLastErrorFromErrno(renameError);
    return 0;
  }
  if (dwReplaceFlags & REPLACEFILE_WRITE_THROUGH) {
    // The new name is on the disk once the folder that holds it is.
    const std::string::size_type slash = replaced.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : replaced.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const int error = errno;
      if (fd >= 0) ::close(fd);
      SetLastErrorFromErrno(error);
      return 0;
    }
    ::close(fd);
  }
  return 1;
}

}  // namespace velto
