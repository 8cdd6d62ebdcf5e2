#pragma once

#include <QByteArray>
#include <QString>

namespace velto {

// A line that starts with a file name, written as sha256sum writes names:
// the name's own bytes, never a replacement mark; a name holding "\", LF or
// CR has them written "\\", "\n", "\r" and the line starts with "\", so that
// each line is one name however odd ("\a\nb Disk 1: OK").
QByteArray LineStartingWithName(const QString& name, const QByteArray& rest);

}  // namespace velto
