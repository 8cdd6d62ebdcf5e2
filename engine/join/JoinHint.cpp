/*
 * Tells a join that names the original file where its pieces are: beside it, in the layout's
 * folder, rather than next to it.
 */
#include "engine/join/JoinHint.h"

#include <QCoreApplication>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "platform/files/NamedFiles.h"

namespace velto {

QString JoinHintFor(const QString& targetPath) {
  // Slashes become backslashes before the layout is worked out.
  const QString target = QString(targetPath).replace(u'/', u'\\');
  const PieceLayout layout = PieceLayoutOf(target);
  // No hint when the target already has a Disk 1 beside it, or when the folder holds no Disk 1 of
  // that placeholder.
  if (OrdinaryFileExists(PiecePath(target, 1)) || !OrdinaryFileExists(PiecePath(layout.placeholder, 1))) return {};
  const QString folder = FileNameOf(layout.folder);
  const QString name = FileNameOf(target);
  return QCoreApplication::translate("velto::JoinFile",
                                     "The pieces of %1 are in %2; choose %2/%1 to join them.")
      .arg(name, folder);
}

Failure WithJoinHint(Failure failure, const QString& targetPath) {
  if (const QString hint = JoinHintFor(targetPath); !hint.isEmpty()) failure.advice = hint;
  return failure;
}

}  // namespace velto
