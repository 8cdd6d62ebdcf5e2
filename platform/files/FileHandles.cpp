// Open files: the handle table, CreateFileA and the calls on an open handle.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "common/Verify.h"
#include "platform/files/FileApi.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// Handles are numbers of our own, never reused, so a handle closed twice is
// caught instead of closing whatever file took over its descriptor.
class HandleTable {
 public:
  HANDLE Add(int fd) {
    std::lock_guard lock(mutex_);
    next_ += 4;
    fds_.emplace(next_, fd);
    return reinterpret_cast<HANDLE>(next_);
  }

  // The descriptor of an open handle, or -1.
  int Find(HANDLE handle) {
    std::lock_guard lock(mutex_);
    const auto found = fds_.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == fds_.end() ? -1 : found->second;
  }

  // Forgets the handle and gives its descriptor, or -1 when it is not open.
  int Remove(HANDLE handle) {
    std::lock_guard lock(mutex_);
    const auto found = fds_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == fds_.end()) return -1;
    const int fd = found->second;
    fds_.erase(found);
    return fd;
  }

  std::size_t Size() {
    std::lock_guard lock(mutex_);
    return fds_.size();
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::uintptr_t, int> fds_;
  std::uintptr_t next_ = 0;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

}  // namespace

int DescriptorOrFail(HANDLE handle) {
  const int fd = Handles().Find(handle);
  if (fd < 0) SetLastError(ERROR_INVALID_HANDLE);
  return fd;
}

HANDLE HandleOfDescriptor(int fd) { return Handles().Add(fd); }

namespace {

int OpenFlagsFor(DWORD access) {
  const bool reads = (access & GENERIC_READ) != 0;
  const bool writes = (access & GENERIC_WRITE) != 0;
  if (reads && writes) return O_RDWR;
  if (writes) return O_WRONLY;
  return O_RDONLY;
}

// Opens `path` by the disposition: the descriptor, or -1 with errno set.
// `created` tells whether this open made the file.
int OpenByDisposition(const std::string& path, int flags, DWORD disposition, bool& created) {
  created = false;
  switch (disposition) {
    case CREATE_NEW: {
      const int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
      created = fd >= 0;
      return fd;
    }
    case OPEN_EXISTING:
      return ::open(path.c_str(), flags);
    case OPEN_ALWAYS:
      // Create-new first, so that we know whether the file was there; a
      // file that vanishes between the two tries gets another round.
      for (int round = 0; round < 3; ++round) {
        int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
          created = true;
          return fd;
        }
        if (errno != EEXIST) return -1;
        fd = ::open(path.c_str(), flags);
        if (fd >= 0 || errno != ENOENT) return fd;
      }
      return -1;
    default:
      errno = EINVAL;
      return -1;
  }
}

}  // namespace

HANDLE CreateFileA(const char* lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   void* /*lpSecurityAttributes*/, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE /*hTemplateFile*/) {
  const std::string path = ToPosixPath(lpFileName);
  // Non-blocking, so that a pipe or a device in a file's place cannot hang
  // the open; it is refused below, and regular files ignore the flag.
  int flags = OpenFlagsFor(dwDesiredAccess) | O_CLOEXEC | O_NONBLOCK;
  if (dwFlagsAndAttributes & FILE_FLAG_OPEN_REPARSE_POINT) flags |= O_NOFOLLOW;
  bool created = false;
  const int fd = OpenByDisposition(path, flags, dwCreationDisposition, created);
  if (fd < 0) {
    // Where the open may create, a missing name can only be a missing folder.
    const bool mayCreate = dwCreationDisposition != OPEN_EXISTING;
    if (mayCreate && errno == ENOENT) {
      FailWithSystemError({ERROR_PATH_NOT_FOUND, ENOENT, nullptr});
      return INVALID_HANDLE_VALUE;
    }
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  const auto refuse = [&](const SystemError& error) {
    // What this open created it takes back, so a refused open changes nothing.
    if (created) ::unlink(path.c_str());
    ::close(fd);
    FailWithSystemError(error);
    return INVALID_HANDLE_VALUE;
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) return refuse({ERROR_GEN_FAILURE, errno, nullptr});
  // Only a regular file is a file: a folder opened for reading alone, a pipe
  // or a device would get this far.
  if (S_ISDIR(status.st_mode)) return refuse({ERROR_ACCESS_DENIED, EISDIR, nullptr});
  if (!S_ISREG(status.st_mode)) return refuse({ERROR_ACCESS_DENIED, 0, kNotAFile});
  // Root may write anything under POSIX; the read-only attribute stops it.
  if ((dwDesiredAccess & GENERIC_WRITE) && !(status.st_mode & S_IWUSR)) {
    return refuse({ERROR_ACCESS_DENIED, 0, kReadOnlyFile});
  }
  const DWORD lockError = LockWithoutWaiting(fd, dwShareMode == 0 ? LOCK_EX : LOCK_SH);
  if (lockError != ERROR_SUCCESS) return refuse({lockError, 0, nullptr});
  SetLastError(dwCreationDisposition == OPEN_ALWAYS && !created ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return HandleOfDescriptor(fd);
}

BOOL ReadFile(HANDLE hFile, void* lpBuffer, DWORD nNumberOfBytesToRead,
              DWORD* lpNumberOfBytesRead, void* lpOverlapped) {
  VELTO_VERIFY(lpOverlapped == nullptr);  // only plain, blocking transfers exist here
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  const int fd = DescriptorOrFail(hFile);
  if (fd < 0) return 0;
  auto* bytes = static_cast<char*>(lpBuffer);
  DWORD done = 0;
  while (done < nNumberOfBytesToRead) {
    const ssize_t moved = ::read(fd, bytes + done, nNumberOfBytesToRead - done);
    if (moved < 0) {
      if (errno == EINTR) continue;
      if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
      SetLastErrorFromErrno(errno);
      return 0;
    }
    if (moved == 0) break;  // end of file
    done += static_cast<DWORD>(moved);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
  return 1;
}

BOOL WriteFile(HANDLE hFile, const void* lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, void* lpOverlapped) {
  VELTO_VERIFY(lpOverlapped == nullptr);  // only plain, blocking transfers exist here
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  const int fd = DescriptorOrFail(hFile);
  if (fd < 0) return 0;
  const auto* bytes = static_cast<const char*>(lpBuffer);
  DWORD done = 0;
  while (done < nNumberOfBytesToWrite) {
    const ssize_t moved = ::write(fd, bytes + done, nNumberOfBytesToWrite - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) {
      if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
      // A write that moves nothing without an error can only be a full disk.
      SetLastErrorFromErrno(moved < 0 ? errno : ENOSPC);
      return 0;
    }
    done += static_cast<DWORD>(moved);
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
  return 1;
}

namespace {

std::mutex faultMutex;
FlushFault& CurrentFlushFault() {
  static FlushFault fault;
  return fault;
}

}  // namespace

FlushFault SetFlushFault(FlushFault fault) {
  std::lock_guard lock(faultMutex);
  return std::exchange(CurrentFlushFault(), std::move(fault));
}

DWORD AskFlushFault(HANDLE hFile) {
  FlushFault fault;
  {
    std::lock_guard lock(faultMutex);
    fault = CurrentFlushFault();
  }
  return fault ? fault(hFile) : ERROR_SUCCESS;
}

BOOL FlushFileBuffers(HANDLE hFile) {
  const int fd = DescriptorOrFail(hFile);
  if (fd < 0) return 0;
  if (const DWORD error = AskFlushFault(hFile); error != ERROR_SUCCESS) return FailWith(error);
  if (::fsync(fd) != 0) {
    SetLastErrorFromErrno(errno);
    return 0;
  }
  return 1;
}

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation) {
  const int fd = DescriptorOrFail(hFile);
  if (fd < 0) return 0;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    SetLastErrorFromErrno(errno);
    return 0;
  }
  const auto split = [](std::uint64_t value, DWORD& high, DWORD& low) {
    high = static_cast<DWORD>(value >> 32);
    low = static_cast<DWORD>(value);
  };
  const std::uint64_t written = static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 10000000u +
                                static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100u;
  split(written, lpFileInformation->ftLastWriteTime.dwHighDateTime, lpFileInformation->ftLastWriteTime.dwLowDateTime);
  lpFileInformation->dwVolumeSerialNumber = static_cast<DWORD>(status.st_dev);
  split(static_cast<std::uint64_t>(status.st_size), lpFileInformation->nFileSizeHigh, lpFileInformation->nFileSizeLow);
  split(static_cast<std::uint64_t>(status.st_ino), lpFileInformation->nFileIndexHigh, lpFileInformation->nFileIndexLow);
  return 1;
}

BOOL CloseHandle(HANDLE hObject) {
  const int fd = Handles().Remove(hObject);
  if (fd < 0) return FailWith(ERROR_INVALID_HANDLE);
  // Linux frees the descriptor even when close reports EINTR: never retry.
  if (::close(fd) != 0 && errno != EINTR) {
    SetLastErrorFromErrno(errno);
    return 0;
  }
  return 1;
}

std::size_t OpenFileHandleCount() { return Handles().Size(); }

}  // namespace velto
