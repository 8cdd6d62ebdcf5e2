#pragma once

#include <string>

#include "recovery/RecoveryOutput.h"

namespace velto {

// The recovery code's outputs as the engine writes every file it must write
// whole: WholeFileWrite, never replacing, its temporary named after the
// final file (a temporary a killed job left is cleared by the next).
class WholeFileOutputs final : public RecoveryOutputs {
 public:
  // `temporarySuffix` follows the final name in the temporary's: it must not
  // end in ".par2" or a disk number, so that nothing takes a temporary for
  // part of the set.
  explicit WholeFileOutputs(std::string temporarySuffix = ".writing") : suffix_(std::move(temporarySuffix)) {}
  RecoveryError Create(const std::string& path, std::unique_ptr<RecoveryOutput>& made) override;
  RecoveryError FlushFolder(const std::string& folder) override;

 private:
  std::string suffix_;
};

}  // namespace velto
