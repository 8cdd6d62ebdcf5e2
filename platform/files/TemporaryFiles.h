#pragma once

#include <QString>

#include "platform/files/UniqueHandle.h"

namespace velto {

// A file written under a name of its own and put in its final place (by
// MoveFileExA or ReplaceFileA) only once it is whole, so that the final name
// shows the old bytes or the new, never a part. Paths in the Windows form,
// as for FileApi.h.

struct TemporaryFile {
  UniqueHandle handle;  // invalid when none could be made
  QString path;         // its name while it is written
};

// A new, empty file beside the one it will become: named `stem`, or `stem`
// followed by 2, 3, ... up to 100 where that name is taken by a job that
// runs. Files of those names that nobody holds (left by a job that was
// killed) are deleted first, so leftovers never pile up. Open for reading and writing and held without
// sharing until closed, never through a link, so nobody else's bytes mix
// with ours. On failure the handle is invalid, the path empty and
// GetLastError tells why.
TemporaryFile CreateTemporaryFile(const QString& stem);

}  // namespace velto
