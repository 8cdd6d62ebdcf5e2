#include "platform/files/MountTable.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// Lines as the kernel writes them: optional fields before the "-", octal
// escapes in mount points, mounts stacked on one point.
constexpr const char* kTable =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 22 0:40 / /media/stick rw,nosuid - fuse.fusefat fusefat rw,user_id=0\n"
    "41 22 7:0 / /media/my\\040card rw master:3 shared:9 - vfat /dev/loop0 rw\n"
    "42 22 0:41 / /media/ex rw - fuseblk.exfat /dev/sdb1 rw\n"
    "43 22 0:42 / /media/stack rw - vfat /dev/loop1 rw\n"
    "44 43 0:43 / /media/stack rw - tmpfs tmpfs rw\n"
    "garbage line\n"
    "45 22 0:44 / /media/cut rw -\n";

TEST(MountTableTest, TheDeepestLatestMountHoldingThePathGivesTheType) {
  const struct {
    const char* path;
    const char* type;
  } rows[] = {
      {"/home/me/film.mkv", "ext4"},
      {"/media/stick", "fuse.fusefat"},
      {"/media/stick/Films", "fuse.fusefat"},
      {"/media/sticky", "ext4"},  // a name that only starts like the mount point
      {"/media/my card/a", "vfat"},
      {"/media/ex/a", "fuseblk.exfat"},
      {"/media/stack/a", "tmpfs"},
      {"/media/cut/a", "ext4"},  // a line cut short names no type
  };
  for (const auto& row : rows) {
    EXPECT_EQ(MountedTypeIn(kTable, row.path).value_or("(none)"), row.type) << row.path;
  }
  EXPECT_FALSE(MountedTypeIn("", "/a"));
  EXPECT_FALSE(MountedTypeIn("1 0 0:1 / /media rw - vfat x rw\n", "/home"));
}

TEST(MountTableTest, FatIsToldFromExfatAndTheRest) {
  for (const char* fat : {"vfat", "msdos", "fuse.fusefat", "fuseblk.vfat"}) EXPECT_TRUE(IsFatType(fat)) << fat;
  for (const char* other : {"exfat", "fuseblk.exfat", "fuseblk", "fuse", "ntfs3", "ext4", "fuse.sshfs", ""}) {
    EXPECT_FALSE(IsFatType(other)) << other;
  }
}

TEST(MountTableTest, ThisProcessRootHasAType) { EXPECT_TRUE(MountedTypeAt("/").has_value()); }

}  // namespace
}  // namespace velto
