/*
 * Loads the recovery set beside a placeholder and ties it to the pieces on disk. Load reads the
 * set and maps each disk number to the set's file with that piece's name. It answers OtherPieces
 * when a piece name is not in the set, or when a piece beyond the last described one exists.
 * Otherwise the set checks its claims against the lengths that PresentLengths gathers.
 */
#include "engine/recovery/PieceSet.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "engine/recovery/RecoveryPaths.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoveryFiles.h"

namespace velto {

namespace {

// The lengths of the pieces there, for the set's check of its claims.
std::vector<std::uint64_t> PresentLengths(const QString& placeholderPath, std::size_t diskCount) {
  std::vector<std::uint64_t> lengths;
  for (std::size_t k = 1; k <= diskCount; ++k) {
    const auto length = FileLength(PiecePath(placeholderPath, static_cast<int>(k)));
    // A piece whose length cannot be had adds nothing, so the vector holds only the pieces found,
    // in disk order.
    if (length) lengths.push_back(static_cast<std::uint64_t>(*length));
  }
  return lengths;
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
    // FileIndex answers the file count for a name the set does not describe.
    if (file == set.Files().size()) return Loaded::OtherPieces;
    fileOf.push_back(file);
  }
  // A piece beyond the last described is of another split.
  if (FileExists(PiecePath(placeholderPath, diskCount + 1))) return Loaded::OtherPieces;
  error = set.CheckAgainstPieces(PresentLengths(placeholderPath, fileOf.size()),
                                 JoinPath(set.folder(), PosixName(FileNameOf(placeholderPath)) + ".par2"));
  return error.failed() ? Loaded::Unusable : Loaded::Yes;
}

}  // namespace velto
