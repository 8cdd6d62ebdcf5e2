#include "engine/checksums/SplitChecksums.h"

#include <algorithm>

#include "engine/checksums/ChecksumListFile.h"

namespace velto {

bool SplitChecksums::RemoveOldList(const QString& placeholderPath) {
  return RemoveChecksumList(placeholderPath);
}

bool SplitChecksums::WriteList(const QString& placeholderPath, const QString& wholeDigest) {
  list_.wholeHash = wholeDigest;
  const auto failed = [](const QString& hash) { return hash.isEmpty(); };
  if (list_.pieceHashes.empty() || failed(list_.wholeHash) ||
      std::any_of(list_.pieceHashes.begin(), list_.pieceHashes.end(), failed)) {
    return false;
  }
  return WriteChecksumList(placeholderPath, list_);
}

}  // namespace velto
