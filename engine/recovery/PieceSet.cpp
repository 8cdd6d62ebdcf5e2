#include "engine/recovery/PieceSet.h"

#include <algorithm>

#include "engine/PathRoutines.h"
#include "engine/PieceLayout.h"
#include "engine/recovery/RecoveryPaths.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoveryFiles.h"

namespace velto {

namespace {

// A split's pieces all have one length but the last, which is shorter: a
// disk described as longer than every piece there cannot be one of them,
// and its length would set how much is rebuilt.
RecoveryError CheckLengths(const QString& placeholderPath, const RecoverySet& set,
                           const std::vector<std::size_t>& fileOf) {
  std::uint64_t longest = 0;
  for (std::size_t k = 1; k <= fileOf.size(); ++k) {
    const auto length = FileLength(PiecePath(placeholderPath, static_cast<int>(k)));
    if (length && *length > 0) longest = std::max(longest, static_cast<std::uint64_t>(*length));
  }
  for (std::size_t k = 1; k <= fileOf.size(); ++k) {
    const RecoverySet::File& file = set.Files()[fileOf[k - 1]];
    if (file.length > longest) {
      return RecoveryError::Data(JoinPath(set.folder(), PosixName(FileNameOf(placeholderPath)) + ".par2"),
                                 "The recovery data describes " + file.name + " as " + std::to_string(file.length) +
                                     " bytes, longer than any piece beside it.");
    }
  }
  return {};
}

}  // namespace

PieceSet::Loaded PieceSet::Load(const QString& placeholderPath, RecoveryError& error,
                                const RecoverySet::StopCheck& stop) {
  fileOf.clear();
  error = RecoverySet::Load(PosixFolder(FolderOf(placeholderPath)), PosixName(FileNameOf(placeholderPath)), set, stop);
  if (error.failed()) return Loaded::Unusable;
  const int diskCount = static_cast<int>(set.Files().size());
  for (int k = 1; k <= diskCount; ++k) {
    const std::size_t file = set.FileIndex(PosixName(FileNameOf(PiecePath(placeholderPath, k))));
    if (file == set.Files().size()) return Loaded::OtherPieces;
    fileOf.push_back(file);
  }
  // A piece beyond the last described is of another split.
  if (FileExists(PiecePath(placeholderPath, diskCount + 1))) return Loaded::OtherPieces;
  error = CheckLengths(placeholderPath, set, fileOf);
  return error.failed() ? Loaded::Unusable : Loaded::Yes;
}

}  // namespace velto
