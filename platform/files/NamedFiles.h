#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace velto {

// File facilities taken by name, beside the kernel32 calls: lengths, the two
// existence tests and the current directory. Paths in the Windows form, as
// for FileApi.h.

// The length of a file in bytes; nothing for a folder or a name that does not
// resolve (empty, missing, dangling link), with the reason as the last error.
std::optional<std::int64_t> FileLength(const QString& path);

// Where a test below finds no file, the last error says why.

// Any file of that name, whatever its kind, except a folder.
bool FileExists(const QString& path);

// Anything of that name but a folder, a link counted as itself: a dangling
// link is there, and so is a link to a folder.
bool EntryExists(const QString& path);

// A regular file after following links. Linux has no hidden or system
// attribute, so ".profile" is an ordinary file.
bool OrdinaryFileExists(const QString& path);

// The process's current directory in the Windows form: "/home/ann" is
// "\home\ann", the root "\". Empty if it cannot be had (removed meanwhile).
QString CurrentDirectory();

// Puts the names in the folder that holds `path` on the disk: a file made or
// removed there stays so after a power cut. False, with GetLastError set,
// when the folder cannot be flushed.
bool FlushFolderNames(const QString& path);

// Whether anything bears this exact name, every "\" in it a character of
// the name rather than a separator: "x\y.bin" as one file's name.
bool LiteralNameExists(const QString& path);

// The longest file name, in bytes, the file system of `folder` takes; of its
// parent when the folder does not exist yet. Nothing when it cannot be told.
std::optional<std::int64_t> LongestNameIn(const QString& folder);

// The room left for new files on the file system of `folder` (of its parent
// when the folder does not exist yet), and the size files take up there in
// whole blocks of `block` bytes. Nothing when it cannot be told.
struct FreeSpace {
  std::int64_t bytes = 0;
  std::int64_t block = 4096;
};
std::optional<FreeSpace> FreeSpaceIn(const QString& folder);

// Whether the file system of `folder` (of its parent when the folder does not
// exist yet) is FAT, where no file may reach 4 GiB. Nothing when it cannot
// be told.
std::optional<bool> OnFatFileSystem(const QString& folder);

}  // namespace velto
