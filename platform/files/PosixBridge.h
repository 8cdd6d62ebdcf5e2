#pragma once

#include <string>

#include "platform/files/FileApi.h"
#include "platform/files/SystemReason.h"

namespace velto {

// Between the Windows form of the file calls and POSIX.

// "\" and "/" both separate folders: every "\" becomes "/".
std::string ToPosixPath(const char* windowsPath);

// Records errno (an errno value) as this thread's last error.
void SetLastErrorFromErrno(int errorNumber);

// Records `error` as this thread's last error and gives 0, the failure result.
BOOL FailWith(DWORD error);
// The same where a rule of ours refused, with its words for the user.
BOOL FailWithOwnReason(DWORD error, const char* words);
BOOL FailWithSystemError(const SystemError& error);

// Our words for the refusals of the Windows rules (SystemReason translates them).
inline constexpr const char* kReadOnlyFile = QT_TRANSLATE_NOOP("velto::SystemReason", "File is read-only");
inline constexpr const char* kNotAFile = QT_TRANSLATE_NOOP("velto::SystemReason", "Not an ordinary file");

// flock(fd, mode) without waiting: ERROR_SUCCESS, ERROR_SHARING_VIOLATION when
// someone else holds the file, or another error.
DWORD LockWithoutWaiting(int fd, int mode);

// The descriptor behind an open handle, or -1 with ERROR_INVALID_HANDLE.
int DescriptorOrFail(HANDLE handle);
// A new handle for an open descriptor, which the handle now owns.
HANDLE HandleOfDescriptor(int fd);

// What the flush fault (SetFlushFault) says of a flush of `file` about to be
// made: ERROR_SUCCESS when there is none, or it lets the flush go ahead.
DWORD AskFlushFault(HANDLE file);

// Puts the names in the folder that holds `path` (a POSIX path) on the disk,
// so that a file made, renamed or removed there survives a power cut.
BOOL FlushFolderOf(const std::string& path);

}  // namespace velto
