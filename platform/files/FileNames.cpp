// The kernel32 calls that take a file by name rather than by handle.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/FileApi.h"
#include "platform/files/PosixBridge.h"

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
    SetLastErrorFromErrno(errno == ENOENT ? ENOTDIR : errno);
    return 0;
  }
  return 1;
}

BOOL DeleteFileA(const char* lpFileName) {
  const std::string path = ToPosixPath(lpFileName);
  struct stat status {};
  // A link is deleted itself, whatever it points to.
  if (::lstat(path.c_str(), &status) != 0) return FailWithErrno();
  if (S_ISDIR(status.st_mode)) return FailWith(ERROR_ACCESS_DENIED);
  if (!S_ISREG(status.st_mode)) {
    if (::unlink(path.c_str()) != 0) return FailWithErrno();
    return 1;
  }
  // The read-only attribute protects a file from root as well.
  if (!(status.st_mode & S_IWUSR)) return FailWith(ERROR_ACCESS_DENIED);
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
