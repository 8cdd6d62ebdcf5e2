/*
 * Builds the prompt texts a checked join shows and compares the join against the checksum list
 * beside its target. Load reads the list and comes first. PreCheck surveys the listed pieces on
 * disk and sums their lengths. CheckPiece and CheckWhole compare computed digests with the list,
 * and each returns the empty text on a match.
 */
#include "engine/checksums/JoinChecks.h"

#include <QCoreApplication>

#include "engine/base/PathRoutines.h"
#include "engine/checksums/ListedPieces.h"

namespace velto {

QString MissingDiskText(int disk, int diskCount) {
  return QCoreApplication::translate("velto::JoinChecks", "Disk %1 of %2 is missing. Nothing was joined.")
      .arg(disk)
      .arg(diskCount);
}

QString WrongSizeDiskText(int disk, int diskCount) {
  return QCoreApplication::translate("velto::JoinChecks", "Disk %1 of %2 has the wrong size. Nothing was joined.")
      .arg(disk)
      .arg(diskCount);
}

QString DamagedDiskText(int disk, int diskCount) {
  return QCoreApplication::translate(
             "velto::JoinChecks",
             "Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.")
      .arg(disk)
      .arg(diskCount);
}

QString WholeDiffersText() {
  return QCoreApplication::translate("velto::JoinChecks",
                                     "The joined file differs from the file that was split. Nothing was joined.");
}

QString MalformedListText(const QString& listName) {
  return QCoreApplication::translate("velto::JoinChecks",
                                     "The checksum list %1 cannot be read. Nothing was joined. Delete it to join the "
                                     "pieces without checking them.")
      .arg(listName);
}

JoinChecks::State JoinChecks::Load(const QString& targetPath) {
  target_ = targetPath;
  loaded_ = LoadChecksumList(targetPath);
  // Cleared so that no sum from an earlier target survives until PreCheck runs again.
  totalBytes_ = 0;
  return loaded_.state;
}

QString JoinChecks::PreCheck() {
  totalBytes_ = 0;
  const int count = DiskCount();
  const auto pieces = SurveyListedPieces(target_, count);
  // Every disk is checked for presence before any length is judged: with disk 2 of the wrong size
  // and disk 4 missing, the text is "Disk 4 of 4 is missing".
  for (int k = 1; k <= count; ++k) {
    if (pieces[static_cast<std::size_t>(k - 1)].status == DiskStatus::Missing) return MissingDiskText(k, count);
  }
  for (int k = 1; k <= count; ++k) {
    const ListedPiece& piece = pieces[static_cast<std::size_t>(k - 1)];
    if (piece.status == DiskStatus::WrongSize) return WrongSizeDiskText(k, count);
    // Every piece here has a length, because a piece without one is Missing and the first loop has
    // already returned.
    totalBytes_ += *piece.length;
  }
  return {};
}

QString JoinChecks::CheckPiece(int disk, const QString& hash) const {
  const int count = DiskCount();
  const bool listed = disk >= 1 && disk <= count;
  // The range test runs first, so the list is indexed only for disks 1 to DiskCount(); a disk out
  // of range or an empty digest gets the damaged text.
  if (!listed || hash.isEmpty() || hash != loaded_.list.pieceHashes[static_cast<std::size_t>(disk - 1)]) {
    return DamagedDiskText(disk, count);
  }
  return {};
}

QString JoinChecks::CheckWhole(const QString& hash) const {
  // An empty digest never passes, even against an empty whole-file line.
  if (hash.isEmpty() || hash != loaded_.list.wholeHash) return WholeDiffersText();
  return {};
}

QString JoinChecks::MalformedText() const {
  return MalformedListText(FileNameOf(ChecksumListPath(target_)));
}

}  // namespace velto
