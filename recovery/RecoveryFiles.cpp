/*
 * Reads regular files at given offsets with plain POSIX calls, one descriptor per InputFile that
 * can move but not be copied, and joins folder and name.
 */
#include "recovery/RecoveryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace velto {

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), path_(std::move(other.path_)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    path_ = std::move(other.path_);
  }
  return *this;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

RecoveryError InputFile::Open(const std::string& path) {
  path_ = path;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return RecoveryError::FromErrno(path, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return RecoveryError::FromErrno(path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    // Directories and other non-regular files become EISDIR or EINVAL failures.
    return RecoveryError::FromErrno(path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  }
  // The old descriptor is closed only once the new one passed every check.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(info.st_size);
  return {};
}

RecoveryError InputFile::ReadAt(std::uint64_t offset, std::span<std::byte> bytes,
                                std::size_t& got) const {
  got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got,
                              static_cast<off_t>(offset + got));
    if (n < 0) {
      // A read broken by a signal is retried.
      if (errno == EINTR) continue;
      return RecoveryError::FromErrno(path_, errno);
    }
    // At end of file got stays below the span's size.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return {};
}

void RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // Both "dir" and "dir/" give "dir/name"; an empty folder gives the name alone.
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace velto
