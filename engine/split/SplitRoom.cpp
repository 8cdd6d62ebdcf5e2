/*
 * Estimates the disk space a new set needs beside the earlier one, in whole file-system blocks,
 * and deletes the earlier set when the split is allowed to make room. MeasureSplitRoom combines
 * the free space, NewSetBytes and the earlier set's size. The split's Prepare stage weighs these
 * through Fits and FitsWithoutEarlier, then refuses, asks, or deletes with DeleteEarlierSet.
 */
#include "engine/split/SplitRoom.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/base/ProgressWording.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/split/SetFiles.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// Rounds up to whole blocks: 5000 bytes with 4096-byte blocks take 8192, and 0 stays 0.
std::int64_t InBlocks(std::int64_t bytes, std::int64_t block) { return (bytes + block - 1) / block * block; }

// The recovery files as the writer lays them out: each volume one slice
// (a piece rounded up to 4 bytes, in a 72-byte packet) and a copy of the
// set's description, which the index holds too: per piece a description,
// its checksums and its place in the main packet.
std::int64_t RecoveryBytes(const SplitPlan& plan, std::int64_t block) {
  if (plan.recoveryCount <= 0) return 0;
  // The slice is rounded up to a multiple of 4, so 10 bytes become 12.
  const std::int64_t slice = (std::min(plan.pieceSize, plan.length) + 3) / 4 * 4;
  const std::int64_t name = ToAnsi(FileNameOf(plan.layout.placeholder)).size() + 12;
  // For a name "a.bin" of 5 bytes, each piece costs 256 + 17; with 3 pieces that gives 256 + 3 *
  // 273 = 1075.
  const std::int64_t description = 256 + plan.pieceCount * (256 + name);
  // Each volume is rounded up to blocks on its own; the index adds one more rounded description.
  return plan.recoveryCount * InBlocks(72 + slice + description, block) + InBlocks(description, block);
}

std::int64_t NewSetBytes(const SplitPlan& plan, std::int64_t block) {
  const std::int64_t full = plan.length / plan.pieceSize;
  // Each full piece rounds separately, then the remainder: length 10000, size 4096 and block 4096
  // give 2 * 4096 + 4096 = 12288. A remainder of 0 adds nothing.
  std::int64_t bytes = full * InBlocks(plan.pieceSize, block) + InBlocks(plan.length % plan.pieceSize, block);
  const std::int64_t listLine = 80 + ToAnsi(FileNameOf(plan.layout.placeholder)).size();
  // The list is estimated at one line per piece and per recovery file plus two more, each 80 bytes
  // plus the name's ANSI length.
  bytes += InBlocks((plan.pieceCount + plan.recoveryCount + 2) * listLine, block);
  return bytes + RecoveryBytes(plan, block);
}

std::optional<std::int64_t> EarlierSetBytes(const QString& placeholderPath, std::int64_t block) {
  const QString folder = FolderOf(placeholderPath);
  const std::optional<QStringList> names = SetFilesIn(folder, FileNameOf(placeholderPath));
  if (!names) return std::nullopt;
  std::int64_t bytes = 0;
  // A set file whose length cannot be read counts as 0 bytes.
  for (const QString& name : *names) bytes += InBlocks(FileLength(folder + u'\\' + name).value_or(0), block);
  return bytes;
}

}  // namespace

std::optional<SplitRoom> MeasureSplitRoom(const SplitPlan& plan) {
  const std::optional<FreeSpace> space = FreeSpaceIn(plan.layout.folder);
  // If either the free space or the earlier set cannot be measured, the result is nothing, and
  // Prepare goes on as though the set fits.
  if (!space) return std::nullopt;
  const std::optional<std::int64_t> earlier = EarlierSetBytes(plan.layout.placeholder, space->block);
  if (!earlier) return std::nullopt;
  return SplitRoom{NewSetBytes(plan, space->block), space->bytes, *earlier};
}

QString RoomShortText(const SplitPlan& plan, const SplitRoom& room) {
  return QCoreApplication::translate("velto::SplitFile", "There is not enough room for the new pieces of %1 beside the earlier ones, which stay "
                        "until the new ones are whole: %2 is needed and %3 is free.")
      .arg(FileNameOf(plan.source), ReadableSize(room.needed), ReadableSize(room.free));
}

QString NoRoomText(const SplitPlan& plan, const SplitRoom& room) {
  QString text = RoomShortText(plan, room) + QCoreApplication::translate("velto::SplitFile", " Nothing was written.");
  if (!plan.noRoomAdvice.isEmpty()) text += u' ' + plan.noRoomAdvice;
  return text;
}

Failure DeleteEarlierSet(const QString& placeholderPath) {
  const QString folder = FolderOf(placeholderPath);
  const QString name = FileNameOf(placeholderPath);
  std::optional<QStringList> names = SetFilesIn(folder, name);
  if (!names) return FailureOf(folder, FailedJob::Split);
  const QString list = FileNameOf(ChecksumListPath(placeholderPath));
  // The list, then the rest; pieces by number, so Disk 1 goes first.
  std::stable_sort(names->begin(), names->end(), [&](const QString& a, const QString& b) {
    // The list ranks -2. Entries with a disk number sort by it, and the others rank -1.
    // stable_sort keeps the listing order among equal ranks.
    const auto rank = [&](const QString& n) -> std::int64_t {
      if (n == list) return -2;
      const std::optional<int> disk = DiskNumberOf(QStringView(n), QStringView(name));
      return disk ? *disk : -1;
    };
    return rank(a) < rank(b);
  });
  for (const QString& entry : *names) {
    const QString path = folder + u'\\' + entry;
    // Stops at the first file that cannot be deleted, leaving the rest in place; by then the list
    // is already gone.
    if (!DeleteNamedFile(path)) return FailureOf(path, FailedJob::Split);
  }
  // The deletions succeed only once FlushFolderNames does; otherwise the folder is named as the
  // failure.
  if (!FlushFolderNames(placeholderPath)) return FailureOf(folder, FailedJob::Split);
  return {};
}

}  // namespace velto
