#include "engine/LaterPieces.h"

#include <algorithm>

#include "platform/files/FolderListing.h"

namespace velto {

namespace {

// The disk number of "<name> Disk k", written as the pieces are named (no
// sign, no leading zero); 0 for any other name.
int DiskNumberOf(const QString& entry, const QString& prefix) {
  if (!entry.startsWith(prefix)) return 0;
  const QStringView digits = QStringView(entry).sliced(prefix.size());
  if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0') return 0;
  int number = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return 0;
    number = number * 10 + (c.unicode() - u'0');
  }
  return number;
}

}  // namespace

std::optional<bool> PiecesBeyond(const QString& targetPath, int firstMissing) {
  const qsizetype cut = std::max(targetPath.lastIndexOf(u'\\'), targetPath.lastIndexOf(u'/'));
  // A bare name lies in the current folder; "\x.bin" in the root.
  const QString folder = cut < 0 ? QStringLiteral(".") : cut == 0 ? targetPath.left(1) : targetPath.left(cut);
  const QString prefix = targetPath.mid(cut + 1) + QStringLiteral(" Disk ");
  const std::optional<QStringList> entries = FolderEntries(folder);
  if (!entries) return std::nullopt;
  return std::any_of(entries->begin(), entries->end(),
                     [&](const QString& entry) { return DiskNumberOf(entry, prefix) > firstMissing; });
}

QString MissingBeforeLaterText(int firstMissing) {
  return QStringLiteral("Disk %1 is missing, but later disks are there. Nothing was joined.").arg(firstMissing);
}

}  // namespace velto
