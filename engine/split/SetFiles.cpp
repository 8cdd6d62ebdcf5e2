/*
 * Names the files a split owns, together with the hidden staging and journal paths beside them,
 * and picks a folder's set files out of its listing. IsSetFileName is the one test by name,
 * covering pieces, checksum list, marker and recovery files, and SetFilesIn applies it to every
 * entry.
 */
#include "engine/split/SetFiles.h"

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "engine/split/SplitMarker.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/recovery/SplitRecovery.h"
#include "platform/files/FolderListing.h"

namespace velto {

bool IsSetFileName(const QString& name, const QString& placeholderName) {
  // An empty placeholder name owns nothing.
  if (placeholderName.isEmpty()) return false;
  return DiskNumberOf(QStringView(name), QStringView(placeholderName)).has_value() ||
         name == FileNameOf(ChecksumListPath(placeholderName)) ||
         name == FileNameOf(SplitMarkerPath(placeholderName)) || IsRecoveryFileOf(name, placeholderName);
}

QString StagingFolderPath(const QString& placeholderPath) {
  // For example, "C:\out\report.doc" gives "C:\out\.report.doc.staged".
  return FolderOf(placeholderPath) + QStringLiteral("\\.") + FileNameOf(placeholderPath) + QStringLiteral(".staged");
}

QString NewFolderStagingPath(const QString& placeholderPath) {
  const QString folder = FolderOf(placeholderPath);
  // Works one level up: for "C:\out\report Splitted Files\report.doc" it gives "C:\out\.report
  // Splitted Files.staged".
  return FolderOf(folder) + QStringLiteral("\\.") + FileNameOf(folder) + QStringLiteral(".staged");
}

QString SwapJournalPath(const QString& placeholderPath) {
  return FolderOf(placeholderPath) + QStringLiteral("\\.") + FileNameOf(placeholderPath) + QStringLiteral(".swap");
}

std::optional<QStringList> SetFilesIn(const QString& folder, const QString& placeholderName) {
  // A missing folder yields an empty list, while an unreadable one yields nothing, so callers can
  // tell the two apart.
  if (!FolderExists(folder)) return QStringList();
  std::optional<QStringList> entries = FolderEntries(folder);
  if (!entries) return std::nullopt;
  QStringList owned;
  for (const QString& entry : *entries) {
    if (IsSetFileName(entry, placeholderName)) owned << entry;
  }
  return owned;
}

}  // namespace velto
