#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velto {

// The file system type the kernel's mount table gives for the mount that
// holds `path` (an existing absolute POSIX path, links resolved), such as
// "vfat" or "fuse.fusefat". Nothing when the table cannot be read or names
// no mount above the path.
std::optional<std::string> MountedTypeAt(const std::string& path);

// The same lookup over a table's text in the /proc/self/mountinfo format.
std::optional<std::string> MountedTypeIn(std::string_view mountInfo, const std::string& path);

// Whether a mount table's type is FAT, where no file may reach 4 GiB:
// the kernel's drivers and the FUSE ones; exFAT has no such limit.
bool IsFatType(std::string_view type);

}  // namespace velto
