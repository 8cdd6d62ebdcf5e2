#include "engine/recovery/PieceSet.h"

#include "engine/PathRoutines.h"
#include "engine/PieceLayout.h"
#include "engine/recovery/RecoveryPaths.h"

namespace velto {

PieceSet::Loaded PieceSet::Load(const QString& placeholderPath, RecoveryError& error) {
  fileOf.clear();
  error = RecoverySet::Load(PosixFolder(FolderOf(placeholderPath)), PosixName(FileNameOf(placeholderPath)), set);
  if (error.failed()) return Loaded::Unusable;
  const int diskCount = static_cast<int>(set.Files().size());
  for (int k = 1; k <= diskCount; ++k) {
    const std::size_t file = set.FileIndex(PosixName(FileNameOf(PiecePath(placeholderPath, k))));
    if (file == set.Files().size()) return Loaded::OtherPieces;
    fileOf.push_back(file);
  }
  return Loaded::Yes;
}

}  // namespace velto
