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

}  // namespace velto
