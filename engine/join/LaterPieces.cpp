/*
 * Tells whether a gap in a target's pieces hides later ones, from one listing of its folder, and
 * words the refusal a join gives in that case.
 */
#include "engine/join/LaterPieces.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "platform/files/FolderListing.h"

namespace velto {

std::optional<bool> PiecesBeyond(const QString& targetPath, int firstMissing) {
  const QString placeholderName = FileNameOf(targetPath);
  const std::optional<QStringList> entries = FolderEntries(FolderOf(targetPath));
  // Unknown, not false: PlanUnchecked then fails the join instead of joining a short set.
  if (!entries) return std::nullopt;
  // Any piece number counts, even one beyond what a split makes.
  return std::any_of(entries->begin(), entries->end(), [&](const QString& entry) {
    // Entries that are no piece of this target count as 0; with a gap at 3, "report.doc Disk 4"
    // gives 4 > 3.
    return DiskNumberOf(QStringView(entry), QStringView(placeholderName), std::numeric_limits<int>::max())
               .value_or(0) > firstMissing;
  });
}

QString MissingBeforeLaterText(int firstMissing) {
  return QCoreApplication::translate("velto::LaterPieces",
                                     "Disk %1 is missing, but later disks are there. Nothing was joined.")
      .arg(firstMissing);
}

}  // namespace velto
