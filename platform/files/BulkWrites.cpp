/*
 * Implements the bulk file calls on Linux with descriptor-relative system calls (openat, renameat,
 * renameat2, syncfs, sync_file_range, pread, pwrite). Each call takes the descriptor behind a
 * HANDLE through DescriptorOrFail, then returns 0 or INVALID_HANDLE_VALUE. Before it does, it
 * records any errno failure as the Windows-style last error through the PosixBridge helpers.
 * Exclusive locks (LOCK_EX) taken through LockWithoutWaiting stand in for opening without sharing.
 * FileSystemFlushesWhole tells a caller whether one FlushFileSystem followed by CollectFlushResult
 * on each file can take the place of flushing every file.
 */
#include "platform/files/BulkWrites.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// Records errno as the last error and returns 0, so a BOOL call fails in one return statement.
BOOL FailWithErrno(int errorNumber) {
  SetLastErrorFromErrno(errorNumber);
  return 0;
}

}  // namespace

HANDLE OpenFolder(const char* path) {
  // O_DIRECTORY makes a path to anything but a folder fail here; O_CLOEXEC keeps the descriptor
  // out of programs started later.
  const int fd = ::open(ToPosixPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  return HandleOfDescriptor(fd);
}

HANDLE OpenFolderHeld(const char* path) {
  const HANDLE folder = OpenFolder(path);
  if (folder == INVALID_HANDLE_VALUE) return folder;
  const DWORD lockError = LockWithoutWaiting(DescriptorOrFail(folder), LOCK_EX);
  if (lockError != ERROR_SUCCESS) {
    // Closed first, so the last error left behind is the lock's.
    CloseHandle(folder);
    FailWith(lockError);
    return INVALID_HANDLE_VALUE;
  }
  return folder;
}

BOOL MoveBetweenFolders(HANDLE from, HANDLE to, const char* name) {
  const int fromFd = DescriptorOrFail(from);
  const int toFd = DescriptorOrFail(to);
  if (fromFd < 0 || toFd < 0) return 0;
  // A folder in the way fails the rename itself (EISDIR).
  if (::renameat(fromFd, name, toFd, name) != 0) return FailWithErrno(errno);
  return 1;
}

BOOL RenameFolderNew(const char* from, const char* to) {
  const std::string source = ToPosixPath(from);
  const std::string target = ToPosixPath(to);
  // RENAME_NOREPLACE makes the check for `to` and the rename one step, failing with EEXIST when
  // `to` is taken.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 1;
  // EINVAL: no RENAME_NOREPLACE here (some FUSE and network file systems).
  if (errno != EINVAL) return FailWithErrno(errno);
  struct stat status {};
  // lstat, not stat, so a link at `to` counts as taken even when it dangles.
  if (::lstat(target.c_str(), &status) == 0) return FailWith(ERROR_ALREADY_EXISTS);
  if (::rename(source.c_str(), target.c_str()) != 0) return FailWithErrno(errno);
  return 1;
}

HANDLE CreateFileInFolder(HANDLE folder, const char* name) {
  const int at = DescriptorOrFail(folder);
  if (at < 0) return INVALID_HANDLE_VALUE;
  // O_CREAT with O_EXCL fails on any existing name, a link included; O_NOFOLLOW matches
  // FILE_FLAG_OPEN_REPARSE_POINT; mode 0666 is reduced by the umask.
  const int fd = ::openat(at, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  // New, so no one else can hold it yet; locked as CreateFileA locks a file
  // opened without sharing.
  const DWORD lockError = LockWithoutWaiting(fd, LOCK_EX);
  // On failure the file this call just created is unlinked again, leaving the folder as it was.
  if (lockError != ERROR_SUCCESS) {
    ::unlinkat(at, name, 0);
    ::close(fd);
    FailWith(lockError);
    return INVALID_HANDLE_VALUE;
  }
  return HandleOfDescriptor(fd);
}

ReplaceCheck CheckReplaceableInFolder(HANDLE folder, const char* name) {
  const int at = DescriptorOrFail(folder);
  if (at < 0) return ReplaceCheck::Refused;
  // A dangling link gives ENOENT here and so reads as Absent; opening a folder for writing gives
  // EISDIR.
  const int fd = ::openat(at, name, O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return ReplaceCheck::Absent;
    if (errno == EISDIR) return ReplaceCheck::Folder;
    SetLastErrorFromErrno(errno);
    return ReplaceCheck::Refused;
  }
  // Closes the probe descriptor before recording the error, so no refusal after the open leaves it
  // open.
  const auto refuse = [fd](const SystemError& error) {
    ::close(fd);
    FailWithSystemError(error);
    return ReplaceCheck::Refused;
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) return refuse({ERROR_GEN_FAILURE, errno, nullptr});
  if (!S_ISREG(status.st_mode)) return refuse({ERROR_ACCESS_DENIED, 0, kNotAFile});
  // Root may write anything under POSIX; the read-only attribute stops it.
  if (!(status.st_mode & S_IWUSR)) return refuse({ERROR_ACCESS_DENIED, 0, kReadOnlyFile});
  // Locked only to learn whether another holder has the file; the descriptor is closed right after
  // either way.
  const DWORD lockError = LockWithoutWaiting(fd, LOCK_EX);
  if (lockError != ERROR_SUCCESS) return refuse({lockError, 0, nullptr});
  ::close(fd);
  return ReplaceCheck::Replaceable;
}

bool FileSystemFlushesWhole(HANDLE folder) {
  const int fd = DescriptorOrFail(folder);
  struct statfs status {};
  if (fd < 0 || ::fstatfs(fd, &status) != 0) return false;
  // f_type is cast because its type and signedness differ between architectures.
  switch (static_cast<unsigned long>(status.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

BOOL FlushFileSystem(HANDLE folder) {
  const int fd = DescriptorOrFail(folder);
  if (fd < 0) return 0;
  // syncfs reports write-back errors met since this descriptor was opened, so the folder must be
  // opened before the writes it should cover.
  if (::syncfs(fd) != 0) return FailWithErrno(errno);
  return 1;
}

BOOL CollectFlushResult(HANDLE file) {
  const int fd = DescriptorOrFail(file);
  if (fd < 0) return 0;
  if (const DWORD error = AskFlushFault(file); error != ERROR_SUCCESS) return FailWith(error);
  // Writes out what is still dirty, waits, and reports the error this
  // descriptor has not seen yet; the file system's flush made it durable.
  constexpr unsigned kWaitWriteWait = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  // Offset 0 with length 0 covers the whole file.
  if (::sync_file_range(fd, 0, 0, kWaitWriteWait) == 0) return 1;
  // These errors mean sync_file_range cannot be used on this file or kernel, so fsync flushes it
  // instead; any other error is a real failure.
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ESPIPE) return FailWithErrno(errno);
  if (::fsync(fd) != 0) return FailWithErrno(errno);
  return 1;
}

HANDLE DuplicateFileHandle(HANDLE file) {
  const int fd = DescriptorOrFail(file);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  // Duplicates with close-on-exec set in the same call, taking the lowest free descriptor.
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) {
    SetLastErrorFromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  return HandleOfDescriptor(copy);
}

// Reads until `count` bytes or the end of the file; *got ends as the bytes read, also when a read
// fails partway.
BOOL ReadFileAt(HANDLE file, std::int64_t offset, void* buffer, DWORD count, DWORD* got) {
  *got = 0;
  const int fd = DescriptorOrFail(file);
  if (fd < 0) return 0;
  auto* bytes = static_cast<char*>(buffer);
  while (*got < count) {
    // pread may return fewer bytes than asked, so the loop resumes at offset + *got.
    const ssize_t moved = ::pread(fd, bytes + *got, count - *got, offset + *got);
    if (moved < 0) {
      // A read interrupted by a signal is simply retried.
      if (errno == EINTR) continue;
      return FailWithErrno(errno);
    }
    if (moved == 0) break;  // the end of the file
    *got += static_cast<DWORD>(moved);
  }
  return 1;
}

BOOL WriteFileAt(HANDLE file, std::int64_t offset, const void* buffer, DWORD count) {
  const int fd = DescriptorOrFail(file);
  if (fd < 0) return 0;
  const auto* bytes = static_cast<const char*>(buffer);
  DWORD done = 0;
  while (done < count) {
    // A short write is resumed at offset + done until the whole count is written.
    const ssize_t moved = ::pwrite(fd, bytes + done, count - done, offset + done);
    if (moved < 0) {
      if (errno == EINTR) continue;
      return FailWithErrno(errno);
    }
    done += static_cast<DWORD>(moved);
  }
  return 1;
}

}  // namespace velto
