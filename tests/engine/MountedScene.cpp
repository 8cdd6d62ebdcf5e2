/*
 * Gives tests a temporary folder with real file systems mounted in it by running the system tools
 * through QProcess. Every successful mount, direct or through FUSE, records its path in mounts_,
 * and the destructor unmounts them in reverse order. A mount that cannot be had returns false and
 * sets `problem` to the reason instead of failing the test; only Write reports through
 * ADD_FAILURE. The ext4 and FAT32 file systems live in image files made with truncate and mkfs
 * inside the same folder, and FAT32 falls back to a FUSE driver when the loop mount fails.
 */
#include "tests/engine/MountedScene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "tests/engine/EngineTestSupport.h"

namespace velto {

namespace enginetest {

namespace {

// QProcess::execute returns the program's exit code, or a negative value when it cannot be started
// or crashes, so callers treat anything but 0 as failure.
int Run(const QString& program, const QStringList& arguments) { return QProcess::execute(program, arguments); }

}  // namespace

Scene::~Scene() {
  // Reverse order unmounts later mounts first, so a mount made inside an earlier one is gone
  // before its parent.
  for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) Unmount(*mount);
}

void Scene::Write(const QString& name, qsizetype size) const {
  QDir().mkpath(QFileInfo(Path(name)).path());
  QFile file(Path(name));
  // A short write counts as a failure, just like a failed open.
  if (!file.open(QIODevice::WriteOnly) || file.write(Pattern(size)) != size) {
    ADD_FAILURE() << "cannot write " << name.toStdString();
  }
}

bool Scene::MountTmpfs(const QString& name, const QString& size) {
  return Mount(name, {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=") + size, QStringLiteral("tmpfs")});
}

bool Scene::MountExt4(const QString& name, const QString& size) {
  // The image sits in the scene's folder next to the mount point, so it is removed along with the
  // folder.
  const QString image = Path(name + QStringLiteral(".img"));
  if (Run(QStringLiteral("truncate"), {QStringLiteral("-s"), size, image}) != 0 ||
      Run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image}) != 0) {
    problem = QStringLiteral("cannot make an ext4 image (e2fsprogs)");
    return false;
  }
  return Mount(name, {QStringLiteral("-o"), QStringLiteral("loop"), image});
}

bool Scene::MountFat32(const QString& name, const QString& size) {
  const QString image = Path(name + QStringLiteral(".img"));
  if (Run(QStringLiteral("truncate"), {QStringLiteral("-s"), size, image}) != 0 ||
      Run(QStringLiteral("mkfs.vfat"), {QStringLiteral("-F"), QStringLiteral("32"), image}) != 0) {
    problem = QStringLiteral("cannot make a FAT32 image (dosfstools)");
    return false;
  }
  if (Mount(name, {QStringLiteral("-o"), QStringLiteral("loop"), image})) return true;
  return MountWithFuse(name, QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image});
}

bool Scene::MountReadOnly(const QString& from, const QString& name) {
  if (!Mount(name, {QStringLiteral("--bind"), Path(from)})) return false;
  // A bind mount does not take the read-only option in the same call, so it is remounted read-only
  // in a second step; if that fails, the writable bind mount stays recorded and is still unmounted
  // by the destructor.
  if (Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), Path(name)}) != 0) {
    problem = QStringLiteral("cannot remount read-only");
    return false;
  }
  return true;
}

bool Scene::MountFailing(const QString& from, const QString& name, const QString& failing) {
  return MountWithFuse(name, QStringLiteral("/usr/bin/python3"), {QStringLiteral(VELTO_FAILING_FS), Path(from)},
                       failing);
}

// Where the kernel has no driver for a file system (no vfat in a container),
// its FUSE driver stands in.
bool Scene::MountWithFuse(const QString& name, const QString& program, QStringList arguments, const QString& last) {
  QDir().mkpath(Path(name));
  // The mount point goes after the driver's own arguments, and the optional `last` argument after
  // the mount point.
  arguments << Path(name);
  if (!last.isEmpty()) arguments << last;
  if (!QProcess::startDetached(program, arguments)) {
    problem = QStringLiteral("cannot start the FUSE file system ") + program;
    return false;
  }
  // startDetached returns before the file system is up, so mountpoint is polled up to 200 times 50
  // ms apart, about 10 seconds.
  for (int tries = 0; tries < 200; ++tries) {
    if (Run(QStringLiteral("mountpoint"), {QStringLiteral("-q"), Path(name)}) == 0) {
      mounts_.push_back(Path(name));
      return true;
    }
    QThread::msleep(50);
  }
  problem = QStringLiteral("the FUSE file system did not come up (") + program + QStringLiteral(", /dev/fuse)");
  return false;
}

bool Scene::Mount(const QString& name, QStringList arguments) {
  if (::geteuid() != 0) {
    problem = QStringLiteral("mounting needs root");
    return false;
  }
  QDir().mkpath(Path(name));
  arguments << Path(name);
  if (Run(QStringLiteral("mount"), arguments) != 0) {
    problem = QStringLiteral("mount ") + arguments.join(u' ') + QStringLiteral(" failed");
    return false;
  }
  mounts_.push_back(Path(name));
  return true;
}

void Scene::Unmount(const QString& path) {
  // Up to 50 tries 100 ms apart; if all fail, a lazy unmount with -l detaches the mount even while
  // it is busy.
  for (int tries = 0; tries < 50; ++tries) {
    if (Run(QStringLiteral("umount"), {path}) == 0) return;
    QThread::msleep(100);  // a FUSE file system still answering the last close
  }
  Run(QStringLiteral("umount"), {QStringLiteral("-l"), path});
}

}  // namespace enginetest

}  // namespace velto
