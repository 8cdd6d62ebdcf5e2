/*
 * Collects a hash per piece and one of the whole stream while a split writes, then writes them as
 * the checksum list only when every hash came out.
 */
#include "engine/SplitChecksums.h"

#include <algorithm>

#include "engine/ChecksumListFile.h"

bool SplitChecksums::RemoveOldList(const QString& placeholderPath) {
  return RemoveChecksumList(placeholderPath);
}

void SplitChecksums::BeginPiece() { piece_.Finish(); }

void SplitChecksums::Update(const void* data, std::size_t size) {
  piece_.Update(data, size);
  whole_.Update(data, size);
}

void SplitChecksums::EndPiece() { list_.pieceHashes.push_back(piece_.Finish()); }

bool SplitChecksums::WriteList(const QString& placeholderPath) {
  list_.wholeHash = whole_.Finish();
  const auto failed = [](const QString& hash) { return hash.isEmpty(); };
  // An empty hash means hashing failed; a list with no pieces, or with any failed hash, is not
  // written and gives false.
  if (list_.pieceHashes.empty() || failed(list_.wholeHash) ||
      std::any_of(list_.pieceHashes.begin(), list_.pieceHashes.end(), failed)) {
    return false;
  }
  return WriteChecksumList(placeholderPath, list_);
}
