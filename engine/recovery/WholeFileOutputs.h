#pragma once

#include <string>

#include "recovery/RecoveryOutput.h"

namespace velto {

// The recovery code's outputs as the engine writes every file it must write
// whole: WholeFileWrite, never replacing, its temporary named after the
// final file (a temporary a killed job left is cleared by the next).
class WholeFileOutputs final : public RecoveryOutputs {
 public:
  // A temporary is named `prefix` + the final name + `suffix`, in the final
  // name's folder; it must not end in ".par2" or a disk number, so that
  // nothing takes it for part of the set. The default is hidden, and the
  // split's staging folder clears such names that a killed split left.
  explicit WholeFileOutputs(std::string prefix = ".", std::string suffix = ".writing")
      : prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}
  RecoveryError Create(const std::string& path, std::unique_ptr<RecoveryOutput>& made) override;
  RecoveryError FlushFolder(const std::string& folder) override;

 private:
  std::string prefix_;
  std::string suffix_;
};

}  // namespace velto
