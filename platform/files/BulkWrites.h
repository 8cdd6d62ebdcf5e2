#pragma once

#include <cstdint>

#include "platform/files/FileApi.h"

namespace velto {

// File calls for writing many files fast, beside the kernel32 ones: a folder held open to make files in by name alone,
// and one flush of a whole file system whose per-file errors are collected
// afterwards. Each fails with ERROR_NOT_SUPPORTED where this system or file
// system cannot do it, so that the caller can take the plain road.

// A folder held open for CreateFileInFolder and FlushFileSystem; closed by
// CloseHandle. INVALID_HANDLE_VALUE when it is no folder or cannot be opened.
HANDLE OpenFolder(const char* path);

// As OpenFolder, held without sharing: a second holder fails with
// ERROR_SHARING_VIOLATION until the first closes it (or its process ends).
HANDLE OpenFolderHeld(const char* path);

// Gives `name` in folder `from` the same name in folder `to`, in one step,
// replacing a file there (never a folder); both folders on one file system.
// Only the name moves: put it on the disk with FlushFileBuffers on `to`.
BOOL MoveBetweenFolders(HANDLE from, HANDLE to, const char* name);

// Gives the folder `from` the path `to` on the same file system, in one
// step, never replacing anything there: ERROR_ALREADY_EXISTS (or
// ERROR_DIR_NOT_EMPTY) when `to` is taken. Where the file system cannot
// rename without replacing, `to` is looked for first, so an empty folder
// made there in between would be replaced. Only the name moves: flush `to`'s
// folder to keep it.
BOOL RenameFolderNew(const char* from, const char* to);

// As CreateFileA(folder path + "\" + name, GENERIC_READ | GENERIC_WRITE, 0,
// nullptr, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT, nullptr), without
// walking the path again: `name` is one name, no folders.
HANDLE CreateFileInFolder(HANDLE folder, const char* name);

// Whether `name` in `folder` could be replaced or deleted by its owner now:
// as CreateFileA(..., GENERIC_READ | GENERIC_WRITE, 0, ..., OPEN_EXISTING,
// ...) would open it and then close it again, without walking the path.
enum class ReplaceCheck {
  Absent,       // nothing of that name (a dangling link included)
  Replaceable,
  Folder,       // a folder in the file's place
  Refused,      // read-only, not an ordinary file, held, unreadable: see GetLastError
};
ReplaceCheck CheckReplaceableInFolder(HANDLE folder, const char* name);

// Whether FlushFileSystem puts every file's bytes and names on the disk (a
// journal commit and a cache flush: ext4, xfs, btrfs). Elsewhere (FUSE, whose
// server may not be asked; tmpfs; network file systems) flush file by file.
bool FileSystemFlushesWhole(HANDLE folder);

// Puts every file written on the folder's file system on the disk; fails with
// any error the file system met writing back since the folder was opened
// (another program's file too).
BOOL FlushFileSystem(HANDLE folder);

// After FlushFileSystem: fails with the error writing `file` back met, if any,
// and otherwise waits for nothing more. Asks the flush fault first, as
// FlushFileBuffers does. Where the result cannot be collected alone, the file
// is flushed (fsync).
BOOL CollectFlushResult(HANDLE file);

// A second handle on the same open file (sharing its position and locks),
// closed on its own.
HANDLE DuplicateFileHandle(HANDLE file);

// As ReadFile, at `offset`, leaving the position as it was.
BOOL ReadFileAt(HANDLE file, std::int64_t offset, void* buffer, DWORD count, DWORD* got);

// As WriteFile, the whole count at `offset`, leaving the position as it was.
BOOL WriteFileAt(HANDLE file, std::int64_t offset, const void* buffer, DWORD count);

}  // namespace velto
