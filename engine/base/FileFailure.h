#pragma once

#include <QString>

#include "platform/files/SystemReason.h"

namespace velto {

// A file that could not be written, flushed or read, and the system's reason,
// taken on the thread where the call failed.
struct FileFailure {
  QString path;  // may be empty where the caller names the file itself
  SystemError error;
};

}  // namespace velto
