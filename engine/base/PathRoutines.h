#pragma once

#include <QString>

namespace velto {

// The text routines the piece names are built from: pure text scans; only
// DirectoryAndName asks the platform (for the current directory).
bool IsPathSeparator(const QString& c);
QString WithTrailingBackslash(const QString& d);
QString NameAfterBackslash(const QString& p);
QString ExtensionOf(const QString& n);
void DirectoryAndName(const QString& p, QString& directory, QString& name);

// The file's own name, after the last "\" or "/": "report.doc". Where a
// path may come in either form (a join's target, a list's placeholder), the
// name shown and listed is this one.
QString FileNameOf(const QString& path);
// The folder it is in, in the form given: "\home\ann\report.doc" ->
// "\home\ann"; a bare name's is ".", and "\report.doc"'s the root.
QString FolderOf(const QString& path);

}  // namespace velto
