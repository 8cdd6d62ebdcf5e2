#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// What a folder holds, by name. Paths in the Windows form, as for FileApi.h.

// A folder after following links.
bool FolderExists(const QString& path);
// A folder itself there, not a link to one.
bool RealFolderExists(const QString& path);

// The names in a folder, "." and ".." left out, in no set order; nothing when
// it cannot be read, with the reason as the last error.
std::optional<QStringList> FolderEntries(const QString& path);

}  // namespace velto
