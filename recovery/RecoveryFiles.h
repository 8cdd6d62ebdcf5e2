#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "recovery/RecoveryError.h"

namespace velto {

// The recovery code's own reading, on POSIX paths: the recovery library
// stands below the Windows-form file stand-ins and keeps to plain POSIX
// calls, reading pieces and volumes at given offsets. What it writes goes
// through the caller's outputs (RecoveryOutput.h).

// A file opened for reading only.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  ~InputFile();

  // A regular file (after following links); anything else fails.
  RecoveryError Open(const std::string& path);
  bool open() const { return fd_ >= 0; }
  std::uint64_t size() const { return size_; }
  const std::string& path() const { return path_; }

  // Reads until `bytes` is full or the file ends; `got` says how much came.
  RecoveryError ReadAt(std::uint64_t offset, std::span<std::byte> bytes, std::size_t& got) const;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string path_;
};

// Deletes a file we created and are giving up; silent, as the failure that
// made us give up is the one to report.
void RemoveQuietly(const std::string& path);

// folder + "/" + name.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace velto
