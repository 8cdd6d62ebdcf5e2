/*
 * Converts the engine's Windows-form QString paths to the recovery code's POSIX byte strings and
 * back, by way of ToAnsi and FromAnsi.
 */
#include "engine/recovery/RecoveryPaths.h"

#include "platform/files/AnsiText.h"
#include "platform/files/PosixBridge.h"

namespace velto {

std::string PosixFolder(const QString& folder) { return ToPosixPath(ToAnsi(folder).constData()); }

std::string PosixName(const QString& name) { return ToAnsi(name).toStdString(); }

QString FromPosixName(const std::string& name) { return FromAnsi(name.c_str()); }

}  // namespace velto
