#pragma once

// A temporary folder with real file systems mounted in it (tmpfs, read-only
// bind mounts, ext4 images, a FUSE file system that fails the reads of one
// file), unmounted when it goes. Mounting needs root, as CI has; where a
// mount cannot be had, `problem` says why and the test skips.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace velto {

namespace enginetest {

class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Nothing when all went well, else why the scene cannot be had.
  std::optional<QString> problem;

  // A file of `size` bytes of Pattern, its folders made.
  void Write(const QString& name, qsizetype size) const;

  // A fresh, empty tmpfs of `size` ("640k") at `name`.
  bool MountTmpfs(const QString& name, const QString& size);
  // A fresh ext4 file system in an image of `size` ("32M") at `name`.
  bool MountExt4(const QString& name, const QString& size);
  // A fresh FAT32 file system in a sparse image of `size` ("64M") at `name`.
  bool MountFat32(const QString& name, const QString& size);
  // `from` again at `name`, read-only.
  bool MountReadOnly(const QString& from, const QString& name);
  // `from` again at `name` through FUSE, every read of the file `failing`
  // giving EIO.
  bool MountFailing(const QString& from, const QString& name, const QString& failing);

 private:
  bool Mount(const QString& name, QStringList arguments);
  bool MountWithFuse(const QString& name, const QString& program, QStringList arguments,
                     const QString& last = QString());
  static void Unmount(const QString& path);

  QTemporaryDir dir_;
  std::vector<QString> mounts_;
};

}  // namespace enginetest

}  // namespace velto
