#include "engine/join/JoinTarget.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/PieceFiles.h"
#include "engine/base/PieceLayout.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// "folder" + "\" + name, keeping the separator the user wrote.
QString InFolder(const QString& folder, const QString& name) {
  if (folder.endsWith(u'\\') || folder.endsWith(u'/')) return folder + name;
  return folder + (folder.contains(u'/') && !folder.contains(u'\\') ? u'/' : u'\\') + name;
}

JoinTarget InFolderTarget(const QString& folder) {
  JoinTarget target;
  const std::optional<QStringList> names = FolderEntries(folder);
  if (!names) {
    target.refusal = FailureOf(folder, FailedJob::Join);
    return target;
  }
  // A set is there when its piece 1 is.
  QStringList sets;
  for (const QString& name : *names) {
    const QString placeholder = PlaceholderOfPieceName(name);
    if (!placeholder.isEmpty() && name == placeholder + QStringLiteral(" Disk 1") &&
        OrdinaryFileExists(InFolder(folder, name))) {
      sets << placeholder;
    }
  }
  // In "x Disk 1 Splitted Files", "x Disk 1" is the placeholder of the set
  // "x Disk 1", not piece 1 of a set "x".
  sets.removeIf([&](const QString& set) { return sets.contains(set + QStringLiteral(" Disk 1")); });
  std::sort(sets.begin(), sets.end());
  const QString folderName = DisplayName(folder);
  if (sets.isEmpty()) {
    target.refusal =
        FailureSaying(QCoreApplication::translate("velto::JoinTarget", "%1 holds no pieces to join.").arg(folderName));
    return target;
  }
  if (sets.size() > 1) {
    target.refusal = FailureSaying(
        QCoreApplication::translate("velto::JoinTarget",
                                    "%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.")
            .arg(folderName, sets.join(QStringLiteral(", "))));
    return target;
  }
  target.placeholder = InFolder(folder, sets.first());
  target.missing = !EntryExists(target.placeholder);
  return target;
}

}  // namespace

JoinTarget ResolveJoinTarget(const QString& path) {
  if (path.isEmpty()) return {path, false, {}};
  if (FolderExists(path)) return InFolderTarget(path);
  // A placeholder whose name happens to end in " Disk 3" is still itself.
  if (OrdinaryFileExists(PiecePath(path, 1)) || !OrdinaryFileExists(path)) return {path, false, {}};
  const QString placeholder = PlaceholderOfPieceName(path);
  if (placeholder.isEmpty() || !OrdinaryFileExists(PiecePath(placeholder, 1))) return {path, false, {}};
  return {placeholder, !EntryExists(placeholder), {}};
}

}  // namespace velto
