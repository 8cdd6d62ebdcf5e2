#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/FailureText.h"
#include "engine/base/JobObserver.h"
#include "engine/checksums/ChecksumList.h"
#include "platform/files/FileApi.h"

namespace velto {

class RecoveryLane;
class RecoveryWriter;

// The recovery data a split leaves beside its pieces: "NAME.par2" and one
// volume per recovery slice ("NAME.vol0+1.par2", ...), readable by the stock
// par2 tool. The pieces are read for it as they are written (RecoveryLane);
// the files are written after every piece is on the disk and before the
// checksum list, so a set without its list is an unfinished split; a split
// that stops takes the files back like its pieces.
//
//   SplitRecovery recovery(2, pieceSize, length);
//   progress.bytesTotal = recovery.ProgressTotal()
//   recovery.Start(source, sourcePath, placeholder, observer)
//                                        before the first piece
//   recovery.Written(k)                  pieces 1 to k are written whole
//   recovery.Write(lines, observer, progress)
//                                        after the last piece is flushed
//   recovery.TakeBack()                  when the split stops
class SplitRecovery {
 public:
  SplitRecovery(int recoveryCount, std::int64_t pieceSize, std::int64_t length);
  ~SplitRecovery();

  // What the progress bar spans: the pieces, and their second reading when
  // the recovery slices are too large to be added up in memory as the
  // pieces pass.
  std::int64_t ProgressTotal() const;
  // The bar as shown while the pieces are written: with recovery data, the
  // pieces' part is the mean of the bytes written and the bytes the
  // recovery data has read, so that it goes on moving, not stands still,
  // while the reading catches up after the last piece.
  JobProgress Shown(const JobProgress& written) const;

  enum class Outcome { Written, Failed, Cancelled, SourceChanged };
  // Reads the first bytes of every piece to come from `source` (the set's
  // numbering needs them) and starts reading pieces as they are written
  // beside `placeholderPath`, where the files are written too. Failed names
  // the source; SourceChanged when it is shorter than planned.
  Outcome Start(HANDLE source, const QString& sourcePath, const QString& placeholderPath, JobObserver& observer);
  void Written(int pieces);

  // Writes the set over all the pieces, every file flushed, and adds a
  // checksum line per file to `lines`. Nothing to do for a count of 0. A
  // second reading of the pieces moves `progress` on from its bytes done to
  // its total, and the cancel request is polled all along. Failed or
  // Cancelled leave nothing of it.
  Outcome Write(std::vector<OtherListedFile>& lines, JobObserver& observer, JobProgress& progress);

  // Whether recovery data is written.
  bool active() const { return recoveryCount_ > 0; }

  // Stops the reading of the pieces and deletes the files Write made.
  void TakeBack();

  // Why Start or Write failed: the file and the reason.
  const Failure& failure() const { return failure_; }

 private:
  std::int64_t PieceCount() const;

  QString placeholder_;
  const int recoveryCount_;
  const std::int64_t pieceSize_;
  const std::int64_t length_;
  std::unique_ptr<RecoveryWriter> writer_;
  std::unique_ptr<RecoveryLane> lane_;
  QStringList written_;  // Windows-form paths
  Failure failure_;
};

// Recovery file names a split of `placeholderName` writes: the index and
// volumes of any count ("report.doc.par2", "report.doc.vol07+01.par2").
bool IsRecoveryFileOf(const QString& fileName, const QString& placeholderName);
// The names a split with `recoveryCount` volumes writes; none for 0.
QStringList RecoveryFileNames(const QString& placeholderName, int recoveryCount);

}  // namespace velto
