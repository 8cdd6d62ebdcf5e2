#pragma once

#include <QString>

#include "engine/checksums/ChecksumList.h"

namespace velto {

// The checksum list on disk, beside the placeholder whose pieces it lists:
//   ...\report Splitted Files\report.doc        placeholder
//   ...\report Splitted Files\report.doc.sha256 its list
// Paths in the Windows form, as for the file calls.

QString ChecksumListPath(const QString& placeholderPath);

struct LoadedChecksumList {
  enum class State { Absent, Malformed, Present };
  State state = State::Absent;
  ChecksumList list;  // when Present
};

// Absent only when there is no file of that name; a list that cannot be read
// (a folder, no access, a read error, too long) is Malformed.
LoadedChecksumList LoadChecksumList(const QString& placeholderPath);

// Writes the list whole or not at all: into a new file in the same folder,
// flushed to disk, then renamed over the list's name. On failure nothing is
// left behind and any older list is unchanged.
bool WriteChecksumList(const QString& placeholderPath, const ChecksumList& list);

// Deletes the list, as a split does before its first piece. True when no
// list is there afterwards; false when one is there and cannot be deleted
// (read-only, held by another program, a folder of that name).
bool RemoveChecksumList(const QString& placeholderPath);

}  // namespace velto
