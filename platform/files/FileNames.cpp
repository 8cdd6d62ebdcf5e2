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

// Puts the names in the folder that holds `path` on the disk, so that a
// rename there survives a power cut. A file system that cannot flush a
// folder (EINVAL) keeps its names as best it can: that is no failure.
BOOL FlushFolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FailWithErrno();
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  if (flushed) return 1;
  SetLastErrorFromErrno(error);
  return 0;
}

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

namespace {

// Puts `replacement` in the place of `replaced` with a rename. The file of
// that name, when there is one, follows the Windows rules: a folder or a
// read-only file stays, and one held open without sharing is locked here
// until its name has moved on. `mustExist` fails the move when no file has
// that name; `keepPermissions` gives the replacement the replaced file's.
BOOL RenameOver(const std::string& replaced, const std::string& replacement, bool mustExist,
                bool keepPermissions, bool writeThrough) {
  struct stat status {};
  const bool present = ::lstat(replaced.c_str(), &status) == 0;
  if (!present && (mustExist || errno != ENOENT)) return FailWithErrno();
  if (present && S_ISDIR(status.st_mode)) return FailWithSystemError({ERROR_ACCESS_DENIED, EISDIR, nullptr});
  struct stat incoming {};
  if (::lstat(replacement.c_str(), &incoming) != 0) return FailWithErrno();
  if (!S_ISREG(incoming.st_mode)) return FailWithOwnReason(ERROR_ACCESS_DENIED, kNotAFile);
  int held = -1;
  if (present && S_ISREG(status.st_mode)) {
    if (!(status.st_mode & S_IWUSR)) return FailWithOwnReason(ERROR_ACCESS_DENIED, kReadOnlyFile);
    held = ::open(replaced.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (held >= 0) {
      const DWORD lockError = LockWithoutWaiting(held, LOCK_EX);
      if (lockError != ERROR_SUCCESS) {
        ::close(held);
        return FailWith(lockError);
      }
    }
    if (keepPermissions) ::chmod(replacement.c_str(), status.st_mode & 07777);
  }
  const int renamed = ::rename(replacement.c_str(), replaced.c_str());
  const int renameError = errno;
  if (held >= 0) ::close(held);
  if (renamed != 0) {
    SetLastErrorFromErrno(renameError);
    return 0;
  }
  return writeThrough ? FlushFolderOf(replaced) : 1;
}

}  // namespace

BOOL ReplaceFileA(const char* lpReplacedFileName, const char* lpReplacementFileName,
                  const char* lpBackupFileName, DWORD dwReplaceFlags, void* /*lpExclude*/,
                  void* /*lpReserved*/) {
  if (lpBackupFileName != nullptr) return FailWith(ERROR_INVALID_PARAMETER);
  return RenameOver(ToPosixPath(lpReplacedFileName), ToPosixPath(lpReplacementFileName), true, true,
                    (dwReplaceFlags & REPLACEFILE_WRITE_THROUGH) != 0);
}

BOOL MoveFileExA(const char* lpExistingFileName, const char* lpNewFileName, DWORD dwFlags) {
  if (!(dwFlags & MOVEFILE_REPLACE_EXISTING)) return FailWith(ERROR_INVALID_PARAMETER);
  return RenameOver(ToPosixPath(lpNewFileName), ToPosixPath(lpExistingFileName), false, false,
                    (dwFlags & MOVEFILE_WRITE_THROUGH) != 0);
}

}  // namespace velto
