#pragma once

#include <QString>

#include "platform/files/FileApi.h"

namespace velto {

// File access shared by the split, the join and the checksum list: the
// engine's paths cross to the file calls here, as 8-bit names.

// The split's source: read and write, no sharing, open or create empty,
// never truncate. Tests also hold files with it, as another program would.
HANDLE OpenPieceMode(const QString& path);

// The split's source: read only, sharing reads, and only a file that is
// there: a read-only file splits, and none is ever made in its place.
HANDLE OpenSourceForReading(const QString& path);

// The placeholder: as OpenPieceMode, but never through a link. `created`
// tells whether this call made it.
HANDLE OpenPlaceholder(const QString& path, bool& created);

// A piece: a new file, ours alone. Fails if anything
// of that name appeared meanwhile, so nobody else's bytes mix with ours.
HANDLE CreateOwnFile(const QString& path);

// A piece to join: read only, sharing reads, so pieces on write-protected
// media join, while one held exclusively by another program does not.
HANDLE OpenPieceForReading(const QString& path);

// The join's target, held while it is rebuilt: fails when the target is
// read-only or held by another program.
HANDLE OpenTargetToReplace(const QString& path);

bool DeleteNamedFile(const QString& path);

// The split's folder: true when this call made it.
bool CreateFolder(const QString& path);
// Only an empty folder goes.
bool RemoveEmptyFolder(const QString& path);
}  // namespace velto
