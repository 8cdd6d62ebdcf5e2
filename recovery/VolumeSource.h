#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "recovery/RecoveryError.h"
#include "recovery/RecoveryFiles.h"

namespace velto {

// Where the loader reads one volume from: a file beside the pieces, or bytes
// held in memory (a set handed over whole, as the fuzzing harness does).
class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  virtual const std::string& path() const = 0;
  virtual std::uint64_t size() const = 0;
  // Reads until `bytes` is full or the volume ends; `got` says how much came.
  virtual RecoveryError ReadAt(std::uint64_t offset, std::span<std::byte> bytes, std::size_t& got) const = 0;
};

class FileVolume final : public VolumeSource {
 public:
  explicit FileVolume(InputFile& file) : file_(file) {}
  const std::string& path() const override { return file_.path(); }
  std::uint64_t size() const override { return file_.size(); }
  RecoveryError ReadAt(std::uint64_t offset, std::span<std::byte> bytes, std::size_t& got) const override {
    return file_.ReadAt(offset, bytes, got);
  }

 private:
  InputFile& file_;
};

class MemoryVolume final : public VolumeSource {
 public:
  MemoryVolume(std::string name, std::span<const std::byte> bytes) : name_(std::move(name)), bytes_(bytes) {}
  const std::string& path() const override { return name_; }
  std::uint64_t size() const override { return bytes_.size(); }
  RecoveryError ReadAt(std::uint64_t offset, std::span<std::byte> bytes, std::size_t& got) const override;

 private:
  std::string name_;
  std::span<const std::byte> bytes_;
};

}  // namespace velto
