#pragma once

#include <QString>

#include "engine/base/FailureText.h"

namespace velto {

// Which file a join rebuilds, from what the user pointed it at: the
// placeholder itself, one of its pieces ("report.doc Disk 3"), or the folder
// that holds them. People who copied the pieces have no reason to know about
// the empty placeholder, and may not have copied it.
struct JoinTarget {
  QString placeholder;       // the file to rebuild, in the given path's form
  bool missing = false;      // the pieces are there, the placeholder is not
  Failure refusal;           // not empty: nothing to join here
};

// Reads only names: a folder's listing and which files exist. A path that is
// none of the three forms is taken as the placeholder, as it always was.
JoinTarget ResolveJoinTarget(const QString& path);

}  // namespace velto
