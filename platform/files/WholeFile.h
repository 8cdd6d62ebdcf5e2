#pragma once

#include <QByteArray>
#include <optional>

#include "platform/files/FileApi.h"

namespace velto {

// The rest of an open file, read to its end; nothing when a read fails or it
// is longer than `most` bytes (a small text of ours, never a stranger's
// gigabytes).
std::optional<QByteArray> ReadWholeFile(HANDLE file, qsizetype most);

}  // namespace velto
