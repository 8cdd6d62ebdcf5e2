#pragma once

// Pieces in a temporary folder, their bytes, and the stock `par2` program.

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recovery/RecoveryOutput.h"

namespace velto::recoverytest {

std::vector<std::byte> RandomBytes(std::size_t size, std::uint32_t seed);
void WriteBytes(const std::string& path, const std::vector<std::byte>& bytes);
std::vector<std::byte> ReadBytes(const std::string& path);
bool Exists(const std::string& path);

// A folder holding "NAME Disk 1" ... with the given sizes and random bytes.
class PieceFolder {
 public:
  PieceFolder(const std::string& setName, const std::vector<std::uint64_t>& sizes);
  const std::string& path() const { return path_; }
  const std::string& setName() const { return setName_; }
  std::string PieceName(std::size_t index) const;  // 0-based: "NAME Disk 1" for 0
  std::string PiecePath(std::size_t index) const;
  std::vector<std::string> PieceNames() const;
  const std::vector<std::byte>& Original(std::size_t index) const { return originals_[index]; }
  std::size_t size() const { return originals_.size(); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  QTemporaryDir dir_;
  std::string path_;
  std::string setName_;
  std::vector<std::vector<std::byte>> originals_;
};

// Runs `par2 ARGS...` in `folder`; its exit status, or -1 when it did not run.
int RunPar2(const std::string& folder, const std::vector<std::string>& args, std::string* output = nullptr);

// The outputs the engine writes recovery files through.
RecoveryOutputs& Outputs();

}  // namespace velto::recoverytest
