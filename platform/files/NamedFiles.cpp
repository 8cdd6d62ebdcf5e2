#include "platform/files/NamedFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <vector>

#include "platform/files/AnsiText.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// stat of the file a Windows-form name leads to, links followed.
bool StatOf(const QString& path, struct stat& status) {
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  return ::stat(posix.c_str(), &status) == 0;
}

}  // namespace

std::optional<std::int64_t> FileLength(const QString& path) {
  struct stat status {};
  if (!StatOf(path, status)) {
    SetLastErrorFromErrno(errno);
    return std::nullopt;
  }
  if (S_ISDIR(status.st_mode)) {
    FailWithSystemError({ERROR_ACCESS_DENIED, EISDIR, nullptr});
    return std::nullopt;
  }
  return static_cast<std::int64_t>(status.st_size);
}

bool FileExists(const QString& path) {
  struct stat status {};
  return StatOf(path, status) && !S_ISDIR(status.st_mode);
}

bool EntryExists(const QString& path) {
  struct stat status {};
  const std::string posix = ToPosixPath(ToAnsi(path).constData());
  return ::lstat(posix.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool OrdinaryFileExists(const QString& path) {
  struct stat status {};
  return StatOf(path, status) && S_ISREG(status.st_mode);
}

QString CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return FromAnsi(buffer.data()).replace(u'/', u'\\');
}

}  // namespace velto
