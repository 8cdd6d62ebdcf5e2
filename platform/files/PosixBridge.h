#pragma once

#include <string>

#include "platform/files/FileApi.h"

// Between the Windows form of the file calls and POSIX.

// "\" and "/" both separate folders: every "\" becomes "/".
std::string ToPosixPath(const char* windowsPath);

// Records errno (an errno value) as this thread's last error.
void SetLastErrorFromErrno(int errorNumber);
