#include "engine/PieceLayout.h"

#include "engine/PathRoutines.h"

namespace velto {

PieceLayout PieceLayoutOf(const QString& sourcePath) {
  QString directory;
  QString name;
  DirectoryAndName(sourcePath, directory, name);
  // "\report.doc" has an empty directory: the folder name is then relative
  // and lands in the current directory.
  PieceLayout layout;
  layout.folder = WithTrailingBackslash(directory) + BaseNameOf(name) + QStringLiteral(" Splitted Files");
  layout.placeholder = layout.folder + u'\\' + NameAfterBackslash(sourcePath);
  return layout;
}

QString BaseNameOf(const QString& name) {
  if (!name.contains(u'.')) return name;
  return name.left(name.size() - ExtensionOf(name).size() - 1);
}

QString PiecePath(const QString& placeholderPath, int number) {
  return placeholderPath + QStringLiteral(" Disk ") + QString::number(number);
}

}  // namespace velto
