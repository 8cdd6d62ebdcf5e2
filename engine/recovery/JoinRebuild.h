#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/FailureText.h"
#include "engine/checksums/ListedPieces.h"

namespace velto {

class RecoverySet;

// Disks of a checked join that the recovery data beside the pieces rebuilds
// in place of the pieces, which are never changed. The join decides which
// disks are bad (its pre-check, the hash of a piece); this answers whether
// they can all be rebuilt and streams their bytes.
//
//   JoinRebuild rebuild(placeholder, diskCount);
//   rebuild.MarkBad({{3, BadDisk::Missing}}) -> Rebuildable / TooMany / NoRecoveryData
//   per disk: Rebuilds(k) ? Rebuild(k, sink) : copy the piece
//   after success: ReportText() for an information box
class JoinRebuild {
 public:
  enum class BadDisk { Missing, Damaged };
  enum class Outcome {
    NoRecoveryData,  // none there, or none that describes these disks
    Rebuildable,
    TooMany,  // more bad disks than sound recovery volumes
  };
  struct Marked {
    int disk = 0;  // from 1
    BadDisk why = BadDisk::Missing;
  };

  JoinRebuild(const QString& placeholderPath, int diskCount);
  ~JoinRebuild();
  JoinRebuild(const JoinRebuild&) = delete;
  JoinRebuild& operator=(const JoinRebuild&) = delete;

  // Adds the disks to those already marked and assesses them all. The
  // recovery data is read at the first call. The pieces of the disks that
  // are not marked are taken as sound by their sizes: the join checks their
  // contents itself.
  Outcome MarkBad(const std::vector<Marked>& disks);
  // Asked while the recovery data is read and the pieces are hashed; true
  // stops that work, which then answers NoRecoveryData.
  void SetGiveUp(std::function<bool()> giveUp) { giveUp_ = std::move(giveUp); }
  // Why recovery data that is there cannot be used ("report.doc.par2: The
  // recovery set has too many slices."); empty when it can, or is absent.
  QString UnusableText() const { return unusable_; }
  bool IsMarked(int disk) const;
  // After a rebuilt disk failed its check, so another piece taken as sound
  // is not: hashes every piece against the recovery data's own checksums
  // and marks the damaged ones too. Once only: NoRecoveryData when it finds
  // no other damaged disk (or ran before), as then it cannot help.
  Outcome MarkDamagedByContents();
  // Whether the join takes this disk from the recovery data: marked, and
  // the last assessment found them all rebuildable.
  bool Rebuilds(int disk) const;
  // The listed length of a disk, from the recovery data.
  std::optional<std::int64_t> Length(int disk) const;
  std::int64_t TotalBytes() const;
  // Sound recovery volumes found by the last assessment: how many disks the
  // recovery data can rebuild in all.
  std::size_t RecoverySlices() const;

  // Streams the disk's bytes, from its first on, to `sink`, which returns
  // false to stop. False when the rebuild failed or was stopped, by the sink
  // or by `giveUp`, which is asked at every piece of the reading of the
  // other pieces that comes before the first byte. Later marked disks are
  // rebuilt in the same reading while they fit in memory, and kept for
  // their turn.
  using Sink = std::function<bool(const char* data, std::size_t size)>;
  bool Rebuild(int disk, const Sink& sink, const std::function<bool()>& giveUp = {}) const;
  // Why Rebuild failed, when not stopped by the sink: the file and reason.
  const Failure& failure() const { return failure_; }
  // Whether Rebuild failed because the rebuilt bytes differ from the
  // recovery data's checksums (a piece taken as sound may be damaged).
  bool RebuiltWrong() const { return rebuiltWrong_; }

  // "Disk 3 and Disk 7 of 12 are missing; the recovery data can rebuild 1
  // disk. Nothing was joined."
  QString TooManyText() const;
  // One line per rebuilt disk: "Disk 3 of 12 was missing and has been
  // rebuilt from the recovery data."
  QString ReportText() const;
  // After a disk taken from the recovery data failed the checksum list: "Disk
  // 3 of 5 was missing; what the recovery data rebuilt of it differs from
  // when the file was split. Nothing was joined."
  QString RebuiltDiffersText(int disk) const;

 private:
  bool RebuildDisk(int disk, const Sink& sink, const std::function<bool()>& giveUp) const;

  struct State;
  std::unique_ptr<State> state_;
  QString placeholder_;
  int diskCount_;
  std::vector<Marked> marked_;  // in disk order
  bool contentsChecked_ = false;
  std::function<bool()> giveUp_;
  QString unusable_;
  mutable Failure failure_;
  mutable bool rebuiltWrong_ = false;
  // Disks rebuilt ahead of their turn, by disk number.
  mutable std::map<int, std::vector<char>> ahead_;
};

// After a pre-check that failed with `preCheckText`: marks its missing and
// wrong-size disks. The text of the box that stops the join (the pre-check's
// own when there is no recovery data), or the empty text when the join goes
// on and rebuilds them.
QString PlanRebuild(JoinRebuild& rebuild, const QString& placeholderPath, int diskCount,
                    const QString& preCheckText);

// The disks the checks found not OK, each as missing or damaged (its bytes
// are not the listed ones: wrong size, damaged, unreadable).
std::vector<JoinRebuild::Marked> BadDisksOf(const std::vector<DiskStatus>& disks);

// The texts, for a given set of disks. A null `outcome` says "Nothing was joined.".
QString TooManyBadDisksText(const std::vector<JoinRebuild::Marked>& disks, int diskCount, std::size_t rebuildable,
                            const QString& outcome = QString());
QString RebuiltDisksText(const std::vector<JoinRebuild::Marked>& disks, int diskCount);

}  // namespace velto
