#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/FailureText.h"
#include "engine/JobObserver.h"
#include "engine/checksums/ChecksumList.h"

namespace velto {

// The recovery data a split leaves beside its pieces: "NAME.par2" and one
// volume per recovery slice ("NAME.vol0+1.par2", ...), readable by the stock
// par2 tool. Written after every piece is on the disk and before the
// checksum list, so a set without its list is an unfinished split; a split
// that stops takes the files back like its pieces.
//
//   SplitRecovery recovery(placeholder, 2);
//   progress.bytesTotal = recovery.ProgressTotal(length)
//   recovery.RemoveOld()                 before the first piece
//   recovery.Write(pieceCount, lines, observer, progress)
//                                        after the last piece is flushed
//   recovery.TakeBack()                  when the split stops afterwards
class SplitRecovery {
 public:
  SplitRecovery(const QString& placeholderPath, int recoveryCount);

  // Recovery files of an earlier split describe other pieces. False when one
  // is there and cannot be deleted.
  bool RemoveOld();

  // What the progress bar spans for a source of `length` bytes: the pieces,
  // and the reading of them back when recovery data is computed.
  std::int64_t ProgressTotal(std::int64_t length) const;

  enum class Outcome { Written, Failed, Cancelled };
  // Writes the set over pieces 1 to pieceCount, every file flushed, and adds
  // a checksum line per file to `lines`. Nothing to do for a count of 0.
  // The reading of the pieces moves `progress` on from its bytes done to its
  // total, and the cancel request is polled all along. Failed or Cancelled
  // leave nothing of it.
  Outcome Write(int pieceCount, std::vector<OtherListedFile>& lines, JobObserver& observer, JobProgress& progress);

  // Deletes the files Write made.
  void TakeBack();

  // Why Write failed: the file and the reason.
  const Failure& failure() const { return failure_; }

 private:
  const QString placeholder_;
  const int recoveryCount_;
  QStringList written_;  // Windows-form paths
  Failure failure_;
};

// Recovery file names a split of `placeholderName` writes: the index and
// volumes of any count ("report.doc.par2", "report.doc.vol07+01.par2").
bool IsRecoveryFileOf(const QString& fileName, const QString& placeholderName);

}  // namespace velto
