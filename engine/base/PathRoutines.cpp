// The text routines the piece names are built from. Only
// DirectoryAndName reaches the platform, for the current directory.

#include "engine/base/PathRoutines.h"

#include <algorithm>

#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// The scans below test single characters; IsPathSeparator takes a text.
bool IsSeparator(QChar c) { return c == u'\\' || c == u'/'; }

}  // namespace

bool IsPathSeparator(const QString& c) { return c.size() == 1 && IsSeparator(c.at(0)); }

QString WithTrailingBackslash(const QString& d) {
  if (d.isEmpty() || d.endsWith(u'\\')) return d;
  return d + u'\\';
}

QString NameAfterBackslash(const QString& p) {
  // "/" does not count here: "C:/a/b.doc" is one name.
  return p.mid(p.lastIndexOf(u'\\') + 1);
}

QString ExtensionOf(const QString& n) {
  for (qsizetype i = n.size() - 1; i >= 0; --i) {
    if (n.at(i) == u'.') return n.mid(i + 1);
    // "a.b\c": the dot belongs to a folder, not to the name.
    if (IsSeparator(n.at(i))) return {};
  }
  return {};
}

QString FileNameOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  return path.mid(cut + 1);
}

QString FolderOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  if (cut < 0) return QStringLiteral(".");
  if (cut == 0) return path.left(1);
  return path.left(cut);
}

void DirectoryAndName(const QString& p, QString& directory, QString& name) {
  qsizetype k = p.size() - 1;
  while (k >= 0 && !IsSeparator(p.at(k))) --k;
  if (k < 0) {
    directory = CurrentDirectory();
    name = p;
    return;
  }
  // A path that ends with a separator names no file: both stay as they were.
  if (k == p.size() - 1) return;
  directory = p.left(k);
  name = p.mid(k + 1);
}

}  // namespace velto
