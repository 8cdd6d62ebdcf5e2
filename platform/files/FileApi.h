#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velto {

// The Windows file services (kernel32) the split and the join call, on POSIX.
// Paths are 8-bit texts (UTF-8) in the Windows form: "\" and "/" both
// separate folders. The Windows rules that POSIX lacks are applied here:
// - a file without its owner-write bit is read-only for every user, root
//   included: opening it for writing and deleting it fail;
// - share mode 0 takes an exclusive flock, any other mode a shared one, so a
//   second open, or a delete, of a file held without sharing fails with a
//   sharing violation (advisory: programs that never lock are not kept out);
// - a folder is never a file.
// Lengths and positions are 64-bit.

using BOOL = int;  // non-zero for success
using DWORD = std::uint32_t;
using HANDLE = void*;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(std::intptr_t{-1});

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD CREATE_NEW = 1;     // create; fail if anything of that name is there
constexpr DWORD OPEN_EXISTING = 3;  // open; fail if there is no such file
constexpr DWORD OPEN_ALWAYS = 4;    // open, or create empty; never truncate
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
// Never through a link in the last path component: a link there fails the
// open (Windows would open the link itself; we cannot write to one).
constexpr DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000;
constexpr DWORD REPLACEFILE_WRITE_THROUGH = 0x1;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// The error codes GetLastError reports.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_GEN_FAILURE = 31;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_CANT_RESOLVE_FILENAME = 1921;

// Opens or creates a file for GENERIC_READ and/or GENERIC_WRITE, by
// CREATE_NEW, OPEN_EXISTING or OPEN_ALWAYS. After an OPEN_ALWAYS that opened
// an existing file GetLastError gives ERROR_ALREADY_EXISTS, after one that
// created it ERROR_SUCCESS. Of the flags only FILE_FLAG_OPEN_REPARSE_POINT
// counts; security attributes and template are ignored. CREATE_NEW never
// follows a link either: a link of that name, even a dangling one, is "there".
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileA(const char* lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   void* lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);

// Moves the whole count unless the file ends (reading) or an error occurs;
// the count moved is stored either way. Overlapped I/O is not supported: pass
// nullptr.
BOOL ReadFile(HANDLE hFile, void* lpBuffer, DWORD nNumberOfBytesToRead,
              DWORD* lpNumberOfBytesRead, void* lpOverlapped);
BOOL WriteFile(HANDLE hFile, const void* lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, void* lpOverlapped);

BOOL FlushFileBuffers(HANDLE hFile);

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

// Of the fields Windows fills, those a file's identity and state are told by.
// The volume serial and file index are the file system's device and inode
// numbers; the write time counts 100 ns steps, though not from 1601.
struct BY_HANDLE_FILE_INFORMATION {
  FILETIME ftLastWriteTime;
  DWORD dwVolumeSerialNumber;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation);

// The one seam of the file stand-ins, for tests: a disk that fails a flush
// cannot be had for real. Before each flush FlushFileBuffers (and
// CollectFlushResult, BulkWrites.h) asks the fault;
// an error it gives fails that flush with it, ERROR_SUCCESS flushes. It may
// be asked from any thread. Returns the fault it replaces; an empty one
// restores plain flushing.
using FlushFault = std::function<DWORD(HANDLE hFile)>;
FlushFault SetFlushFault(FlushFault fault);

// Closes a handle once; a handle already closed, or never opened, fails with
// ERROR_INVALID_HANDLE.
BOOL CloseHandle(HANDLE hObject);

// ERROR_ALREADY_EXISTS when the folder (or a file of that name) is there.
BOOL CreateDirectoryA(const char* lpPathName, void* lpSecurityAttributes);

// Fails for a folder, a read-only file and a file held open by anyone.
BOOL DeleteFileA(const char* lpFileName);

// Removes an empty folder; ERROR_DIR_NOT_EMPTY when something is in it.
BOOL RemoveDirectoryA(const char* lpPathName);

// Puts the replacement file in the place of the replaced one, in one step,
// keeping the replaced file's permissions; the replaced file's bytes are gone
// only once the replacement bears its name. Fails, changing nothing, when the
// replaced file is missing, a folder, read-only or held open by anyone. A link
// as the replaced file is itself replaced, never what it points to.
// REPLACEFILE_WRITE_THROUGH also puts the change of name on the disk before
// returning. No backup file is supported: pass nullptr, and nullptr for the
// two reserved arguments.
BOOL ReplaceFileA(const char* lpReplacedFileName, const char* lpReplacementFileName,
                  const char* lpBackupFileName, DWORD dwReplaceFlags, void* lpExclude, void* lpReserved);

// Gives a file a new name, in one step: a file of that name is replaced,
// under the rules ReplaceFileA keeps (never a folder, a read-only file or
// one held open by anyone; a link there is replaced itself), but the moved
// file keeps its own permissions and no file need have the new name yet.
// MOVEFILE_WRITE_THROUGH puts the change of name on the disk before
// returning. Only the replacing move is supported: MOVEFILE_REPLACE_EXISTING
// must be given. Both names in one folder (no copy across file systems).
BOOL MoveFileExA(const char* lpExistingFileName, const char* lpNewFileName, DWORD dwFlags);

// The error of the last failed call on this thread.
DWORD GetLastError();
void SetLastError(DWORD dwErrCode);

// How many file handles are open now; lets tests check that every file an
// operation opened was closed.
std::size_t OpenFileHandleCount();

}  // namespace velto
