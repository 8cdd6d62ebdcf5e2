#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "recovery/RecoveryError.h"

namespace velto {

// The files the recovery code writes (volumes, rebuilt pieces) come from
// the caller's file layer, which writes each whole or not at all: under a
// name of its own until placed, so no volume or piece is ever seen
// half-written under its final name, and one given up leaves nothing.

class RecoveryOutput {
 public:
  // One not placed is deleted.
  virtual ~RecoveryOutput() = default;
  virtual RecoveryError WriteAt(std::uint64_t offset, std::span<const std::byte> bytes) = 0;
  // Flushes the bytes and gives the file its final name, never replacing a
  // file there. The name reaches the disk with the folder's next flush.
  virtual RecoveryError Place() = 0;
  // Where the bytes are while they are written, for a check before placing.
  virtual const std::string& temporaryPath() const = 0;
};

class RecoveryOutputs {
 public:
  virtual ~RecoveryOutputs() = default;
  // A new, empty output that will become `path` (POSIX).
  virtual RecoveryError Create(const std::string& path, std::unique_ptr<RecoveryOutput>& made) = 0;
  // Puts the names placed in `folder` on the disk.
  virtual RecoveryError FlushFolder(const std::string& folder) = 0;
};

// An output written front to back, as most are.
class AppendingOutput {
 public:
  explicit AppendingOutput(std::unique_ptr<RecoveryOutput> output = nullptr) : output_(std::move(output)) {}
  RecoveryError Append(std::span<const std::byte> bytes) {
    RecoveryError error = output_->WriteAt(end_, bytes);
    end_ += bytes.size();
    return error;
  }
  RecoveryOutput& operator*() { return *output_; }
  RecoveryOutput* operator->() { return output_.get(); }

 private:
  std::unique_ptr<RecoveryOutput> output_;
  std::uint64_t end_ = 0;
};

}  // namespace velto
