#pragma once

#include <QString>
#include <string>

namespace velto {

// The recovery code works on POSIX paths and file names as bytes; the
// engine's paths are in the Windows form. The crossing is here.

// A folder in the Windows form as a POSIX path.
std::string PosixFolder(const QString& folder);
// A file name's bytes, and back.
std::string PosixName(const QString& name);
QString FromPosixName(const std::string& name);

}  // namespace velto
