#include "engine/recovery/RecoveryPaths.h"

#include <algorithm>

#include "platform/files/AnsiText.h"
#include "platform/files/PosixBridge.h"

namespace velto {

QString FolderOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  // A bare name is in the current folder.
  if (cut < 0) return QStringLiteral(".");
  // "\report.doc": the root.
  if (cut == 0) return path.left(1);
  return path.left(cut);
}

std::string PosixFolder(const QString& folder) { return ToPosixPath(ToAnsi(folder).constData()); }

std::string PosixName(const QString& name) { return ToAnsi(name).toStdString(); }

QString FromPosixName(const std::string& name) { return FromAnsi(name.c_str()); }

}  // namespace velto
