#pragma once

#include <QString>
#include <cstdint>

#include "engine/checksums/ChecksumListFile.h"

namespace velto {

// What a join checks against the checksum list beside its target. Without a
// list the join goes on unchecked; with one it joins exactly the listed
// pieces and stops, before its result replaces the target, at the first
// piece that is missing, of the wrong length, or not what was split.
//
//   JoinChecks checks;
//   switch (checks.Load(target)) ...           // Absent: join as always; Malformed: refuse
//   if (auto text = checks.PreCheck(); !text.isEmpty()) -> box, stop
//   for disk 1 .. DiskCount(): at the piece's last byte:
//       CheckPiece(disk, its digest) -> box text or empty
//   after the last piece: CheckWhole(the whole's digest) -> box text or empty
//
// Every text is the whole prompt of an exclamation box.
class JoinChecks {
 public:
  using State = LoadedChecksumList::State;

  State Load(const QString& targetPath);
  State state() const { return loaded_.state; }

  // The number of listed pieces: the pieces to join. 0 unless Present.
  int DiskCount() const { return static_cast<int>(loaded_.list.pieceHashes.size()); }

  // Before any byte is written: the first missing disk, else the first of the
  // wrong length; the empty text when every listed piece is fit to join.
  QString PreCheck();
  // The sum of the listed pieces' lengths, once PreCheck has passed.
  std::int64_t TotalBytes() const { return totalBytes_; }

  // The digest of disk `disk` (from 1) as it was read: the damaged-disk
  // text, or the empty text. An empty digest (one that could not be
  // computed) proves nothing: the disk is not taken.
  QString CheckPiece(int disk, const QString& hash) const;
  // After the last piece: the text for a joined whole that differs from the
  // list's whole-file line, or the empty text.
  QString CheckWhole(const QString& hash) const;

  // "The checksum list report.doc.sha256 cannot be read; ..."
  QString MalformedText() const;

 private:
  QString target_;
  LoadedChecksumList loaded_;
  std::int64_t totalBytes_ = 0;
};

QString MissingDiskText(int disk, int diskCount);
QString WrongSizeDiskText(int disk, int diskCount);
QString DamagedDiskText(int disk, int diskCount);
QString WholeDiffersText();
QString MalformedListText(const QString& listName);

}  // namespace velto
