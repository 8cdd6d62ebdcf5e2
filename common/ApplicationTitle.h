#pragma once

#include <QString>

namespace velto {

// Caption of every message box that is given no title of its own.
inline QString ApplicationTitle() { return QStringLiteral("Velto File Splitter r1.0"); }

}  // namespace velto
