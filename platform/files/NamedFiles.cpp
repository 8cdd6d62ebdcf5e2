/*
 * Queries files, folders and file systems by Windows-form path, turning each into a POSIX path
 * first and giving the reason for a negative answer as the last error. The existence and length
 * checks treat a folder as no file. The name-length, free-space and FAT lookups try the parent
 * once when the named folder does not exist yet.
 */
#include "platform/files/NamedFiles.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/files/AnsiText.h"
#include "platform/files/MountTable.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// stat of the file a Windows-form name leads to, links followed; why not as
// the last error.
bool StatOf(const QString& path, struct stat& status) {
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  if (::stat(posix.c_str(), &status) == 0) return true;
  SetLastErrorFromErrno(errno);
  return false;
}

// Records a folder as ERROR_ACCESS_DENIED with EISDIR, the reason the checks below give when a
// path names a folder.
bool FailBecauseFolder() { return FailWithSystemError({ERROR_ACCESS_DENIED, EISDIR, nullptr}) != 0; }

// A FUSE file system does not tell its kind through statfs; the mount
// table does (a FAT stick mounted by a FUSE driver still stops at 4 GiB).
std::optional<bool> IsFatFileSystem(const std::string& existing, const struct statfs& status) {
  // The kernel's own FAT driver is known from statfs alone. Any other non-FUSE type is not FAT.
  // For FUSE, realpath gives the resolved absolute path the mount table lookup needs; if either
  // step fails, the result is unknown (nullopt).
  if (status.f_type == MSDOS_SUPER_MAGIC) return true;
  if (status.f_type != FUSE_SUPER_MAGIC) return false;
  char* resolved = ::realpath(existing.c_str(), nullptr);
  if (resolved == nullptr) return std::nullopt;
  const std::string path(resolved);
  std::free(resolved);
  const std::optional<std::string> type = MountedTypeAt(path);
  if (!type) return std::nullopt;
  return IsFatType(*type);
}

}  // namespace

std::optional<std::int64_t> FileLength(const QString& path) {
  struct stat status {};
  if (!StatOf(path, status)) return std::nullopt;
  if (S_ISDIR(status.st_mode)) {
    FailBecauseFolder();
    return std::nullopt;
  }
  return static_cast<std::int64_t>(status.st_size);
}

bool FileExists(const QString& path) {
  struct stat status {};
  if (!StatOf(path, status)) return false;
  return !S_ISDIR(status.st_mode) || FailBecauseFolder();
}

bool EntryExists(const QString& path) {
  struct stat status {};
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  // lstat does not follow links, so a link counts as present even when it points nowhere; no last
  // error is set here.
  return ::lstat(posix.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool OrdinaryFileExists(const QString& path) {
  struct stat status {};
  if (!StatOf(path, status)) return false;
  if (S_ISDIR(status.st_mode)) return FailBecauseFolder();
  // A pipe, device or socket exists but is refused with the not-a-file reason.
  return S_ISREG(status.st_mode) || FailWithOwnReason(ERROR_ACCESS_DENIED, kNotAFile) != 0;
}

QString CurrentDirectory() {
  std::vector<char> buffer(4096);
  // ERANGE means the buffer is too short, so it doubles from 4096 until the path fits. Any other
  // failure gives an empty string.
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return FromAnsi(buffer.data()).replace(u'/', u'\\');
}

std::optional<std::int64_t> LongestNameIn(const QString& folder) {
  std::string posix = ToPosixPath(ToAnsi(folder).constData());
  // Only a missing folder (ENOENT) moves the lookup one level up: "/media/stick/new" becomes
  // "/media/stick", "/x" becomes "/", and a name with no slash becomes ".". Any other error ends
  // with nothing.
  for (int level = 0; level < 2 && !posix.empty(); ++level) {
    errno = 0;
    const long longest = ::pathconf(posix.c_str(), _PC_NAME_MAX);
    if (longest > 0) return longest;
    if (errno != ENOENT) return std::nullopt;
    const std::string::size_type slash = posix.rfind('/');
    posix = slash == std::string::npos ? "." : slash == 0 ? "/" : posix.substr(0, slash);
  }
  return std::nullopt;
}

std::optional<FreeSpace> FreeSpaceIn(const QString& folder) {
  std::string posix = ToPosixPath(ToAnsi(folder).constData());
  for (int level = 0; level < 2 && !posix.empty(); ++level) {
    struct statvfs status {};
    if (::statvfs(posix.c_str(), &status) == 0) {
      // f_bavail counts blocks of f_frsize, with f_bsize used when f_frsize is zero. The overflow
      // test keeps blocks times unit within int64: 1000000 free blocks of 4096 give 4096000000
      // bytes. The second field is the unit, but never below 512.
      const auto unit = static_cast<std::int64_t>(status.f_frsize > 0 ? status.f_frsize : status.f_bsize);
      const auto blocks = static_cast<std::int64_t>(status.f_bavail);
      if (unit <= 0 || blocks > std::numeric_limits<std::int64_t>::max() / unit) return std::nullopt;
      // A file system of no size does not tell its space (some FUSE drivers).
      if (status.f_blocks == 0) return std::nullopt;
      return FreeSpace{blocks * unit, std::max<std::int64_t>(unit, 512)};
    }
    if (errno != ENOENT) return std::nullopt;
    const std::string::size_type slash = posix.rfind('/');
    posix = slash == std::string::npos ? "." : slash == 0 ? "/" : posix.substr(0, slash);
  }
  return std::nullopt;
}

std::optional<bool> OnFatFileSystem(const QString& folder) {
  std::string posix = ToPosixPath(ToAnsi(folder).constData());
  for (int level = 0; level < 2 && !posix.empty(); ++level) {
    struct statfs status {};
    if (::statfs(posix.c_str(), &status) == 0) return IsFatFileSystem(posix, status);
    if (errno != ENOENT) return std::nullopt;
    const std::string::size_type slash = posix.rfind('/');
    posix = slash == std::string::npos ? "." : slash == 0 ? "/" : posix.substr(0, slash);
  }
  return std::nullopt;
}

// The path's bytes go to lstat as they are, without ToPosixPath, so a backslash stays part of the
// name. A dangling link and a folder both count as present.
bool LiteralNameExists(const QString& path) {
  struct stat status {};
  return ::lstat(ToAnsi(path).constData(), &status) == 0;
}

// Puts the folder holding the path, with its names, on the disk, so a rename done there survives a
// power cut.
bool FlushFolderNames(const QString& path) {
  return FlushFolderOf(ToPosixPath(ToAnsi(path).constData())) != 0;
}

}  // namespace velto
