#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "recovery/RecoveryError.h"

namespace velto {

// The recovery code's own file access, on POSIX paths: the recovery library
// stands below the Windows-form file stand-ins and keeps to plain POSIX
// calls, reading pieces and volumes at given offsets and patching a
// volume's header after its data.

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

// A new file, ours alone: creation fails if anything of that name is there,
// a link included, so nobody else's file is ever written.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  // Closes without flushing; a caller that gives up deletes the file.
  ~OutputFile();

  RecoveryError Create(const std::string& path);
  const std::string& path() const { return path_; }
  RecoveryError Append(std::span<const std::byte> bytes);
  RecoveryError WriteAt(std::uint64_t offset, std::span<const std::byte> bytes);
  // Flushes the data to the disk and closes.
  RecoveryError Finish();

 private:
  int fd_ = -1;
  std::uint64_t end_ = 0;
  std::string path_;
};

// Deletes a file we created and are giving up; silent, as the failure that
// made us give up is the one to report.
void RemoveQuietly(const std::string& path);

// folder + "/" + name.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace velto
