/*
 * Collects the piece digests and other lines of a split, then writes the checksum list only when
 * every digest is present.
 */
#include "engine/checksums/SplitChecksums.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/checksums/ChecksumListFile.h"

namespace velto {

Failure SplitChecksums::WriteList(const QString& placeholderPath, const QString& wholeDigest) {
  list_.wholeHash = wholeDigest;
  const auto failed = [](const QString& hash) { return hash.isEmpty(); };
  // An empty digest means hashing failed, so a list with no pieces or with any empty digest is
  // refused rather than written.
  if (list_.pieceHashes.empty() || failed(list_.wholeHash) ||
      std::any_of(list_.pieceHashes.begin(), list_.pieceHashes.end(), failed)) {
    return FailureSaying(
        QCoreApplication::translate("velto::SplitChecksums", "The checksums of the pieces could not be computed."));
  }
  if (!WriteChecksumList(placeholderPath, list_)) return FailureOf(ChecksumListPath(placeholderPath), FailedJob::Split);
  return {};
}

}  // namespace velto
