#pragma once

#include <QString>

namespace velto {

// The set a check or repair reads, from what the user named: the
// placeholder, a piece or the pieces' folder, as for a join. A swap an
// earlier split left half done is finished first; a set whose split did not
// finish is refused, as nothing may be written on it.
struct SetToCheck {
  QString placeholder;
  QString refusal;  // not empty: say this and read nothing
};

SetToCheck ResolveSetToCheck(const QString& path);

}  // namespace velto
