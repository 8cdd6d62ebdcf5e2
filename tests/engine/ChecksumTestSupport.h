#pragma once

// Pieces with a checksum list, made the way a split makes them, and the real
// coreutils tools run on them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "tests/engine/EngineTestSupport.h"

namespace enginetest {

// The folder "<base> Splitted Files" under the workspace, with the placeholder
// `name` (empty), its pieces of `pieceSize` bytes and the list, hashed through
// SplitChecksums in slices that do not fall on piece or hash-block bounds.
// Returns the folder's name, relative to the workspace.
QString MakeListedSplit(const Workspace& space, const QString& name, const QByteArray& source,
                        std::int64_t pieceSize);

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
};

// Runs `program` with `arguments` in `folder` (a native path).
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder);

}  // namespace enginetest
