#include "engine/ChecksumListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <random>
#include <string>

#include "platform/files/AnsiText.h"
#include "platform/files/FileApi.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// Far more than any real list (32766 lines of a few hundred bytes).
constexpr off_t kLongestList = 64 * 1024 * 1024;

std::string PosixPathOf(const QString& windowsPath) {
  return ToPosixPath(ToAnsi(windowsPath).constData());
}

// The folder part of a POSIX path, with its trailing "/": "" for a bare name.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t moved = ::write(fd, bytes, count);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    bytes += moved;
    count -= static_cast<std::size_t>(moved);
  }
  return true;
}

// A new, empty file with a fresh hidden name in `folder`; its descriptor and
// name, or -1. A short name, so that it fits wherever the list's name fits.
int CreateTemporary(const std::string& folder, std::string& name) {
  static std::atomic<unsigned> serial{0};
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + ".sha256-" + std::to_string(::getpid()) + '-' + std::to_string(serial++) + '-' +
           std::to_string(entropy() % 1000000u);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// So that the rename itself survives a power cut. Some file systems cannot
// flush a folder (EINVAL); the list is written all the same.
bool FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return flushed;
}

}  // namespace

QString ChecksumListPath(const QString& placeholderPath) {
  return placeholderPath + QStringLiteral(".sha256");
}

QString FileNameOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  return path.mid(cut + 1);
}

LoadedChecksumList LoadChecksumList(const QString& placeholderPath) {
  const std::string path = PosixPathOf(ChecksumListPath(placeholderPath));
  LoadedChecksumList loaded;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    loaded.state = errno == ENOENT ? LoadedChecksumList::State::Absent : LoadedChecksumList::State::Malformed;
    return loaded;
  }
  loaded.state = LoadedChecksumList::State::Malformed;
  struct stat info {};
  QByteArray text;
  bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLongestList;
  if (whole) {
    text.resize(static_cast<qsizetype>(info.st_size));
    qsizetype done = 0;
    while (done < text.size()) {
      const ssize_t moved = ::read(fd, text.data() + done, static_cast<std::size_t>(text.size() - done));
      if (moved < 0 && errno == EINTR) continue;
      if (moved <= 0) break;
      done += moved;
    }
    // A list that changed length while being read is not trusted.
    char extra = 0;
    whole = done == text.size() && ::read(fd, &extra, 1) == 0;
  }
  ::close(fd);
  if (!whole) return loaded;
  if (auto list = ParseChecksumList(text, FileNameOf(placeholderPath))) {
    loaded.state = LoadedChecksumList::State::Present;
    loaded.list = std::move(*list);
  }
  return loaded;
}

bool WriteChecksumList(const QString& placeholderPath, const ChecksumList& list) {
  const QString placeholderName = FileNameOf(placeholderPath);
  if (placeholderName.isEmpty()) return false;
  const QByteArray text = ChecksumListText(list, placeholderName);
  const std::string target = PosixPathOf(ChecksumListPath(placeholderPath));
  const std::string folder = FolderOf(target);
  std::string temporary;
  const int fd = CreateTemporary(folder, temporary);
  if (fd < 0) return false;
  bool written = WriteAll(fd, text.constData(), static_cast<std::size_t>(text.size())) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return FlushFolder(folder);
  ::unlink(temporary.c_str());
  return false;
}

bool RemoveChecksumList(const QString& placeholderPath) {
  const QString path = ChecksumListPath(placeholderPath);
  // A dangling link, or anything else not a folder, is removed like a file.
  struct stat info {};
  if (::lstat(PosixPathOf(path).c_str(), &info) != 0) return errno == ENOENT;
  return DeleteFileA(ToAnsi(path).constData()) != 0;
}

}  // namespace velto
