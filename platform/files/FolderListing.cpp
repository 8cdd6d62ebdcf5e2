/*
 * Answers folder questions for Windows-form paths by first turning each into a POSIX path. The two
 * existence tests differ only in that stat follows links and lstat does not. FolderEntries reads
 * the names with readdir and reports any failure as the last error.
 */
#include "platform/files/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/files/AnsiText.h"
#include "platform/files/PosixBridge.h"

namespace velto {

bool FolderExists(const QString& path) {
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  struct stat status {};
  return ::stat(posix.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool RealFolderExists(const QString& path) {
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  struct stat status {};
  return ::lstat(posix.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<QStringList> FolderEntries(const QString& path) {
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(posix.c_str()), &::closedir);
  if (!folder) {
    SetLastErrorFromErrno(errno);
    return std::nullopt;
  }
  QStringList names;
  while (true) {
    // readdir returns null both at the end and on an error, so errno is cleared before each call;
    // the check after the loop tells the two apart.
    errno = 0;
    const dirent* entry = ::readdir(folder.get());
    if (!entry) break;
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    // Names keep their bytes, as every other path does.
    names << FromAnsi(entry->d_name);
  }
  if (errno != 0) {
    SetLastErrorFromErrno(errno);
    return std::nullopt;
  }
  return names;
}

}  // namespace velto
