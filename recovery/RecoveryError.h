#pragma once

#include <cerrno>
#include <string>

namespace velto {

// Why a recovery step failed: the file it concerns and the reason, taken
// where the failing call was made. An empty reason means success.
struct RecoveryError {
  std::string path;
  int systemError = 0;  // errno of the failing call; 0 when the data is at fault
  std::string reason;
  // The bytes rebuilt are not those the set's checksums describe: the
  // recovery data, or a piece taken as sound, is not what it claims.
  bool rebuiltWrong = false;

  bool failed() const { return !reason.empty(); }
  // "PATH: REASON", or REASON alone when no file is concerned.
  std::string Describe() const { return path.empty() ? reason : path + ": " + reason; }

  // Work that its caller stopped (through its progress report).
  bool stopped() const { return path.empty() && systemError == ECANCELED; }

  static RecoveryError FromErrno(std::string path, int errorNumber);
  static RecoveryError Stopped() { return {{}, ECANCELED, "Stopped."}; }
  static RecoveryError Data(std::string path, std::string reason) {
    return {std::move(path), 0, std::move(reason)};
  }
};

}  // namespace velto
