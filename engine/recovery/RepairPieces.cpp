/*
 * Repairs a split from the recovery data beside its pieces and tells the user the result in a box.
 * RepairPieces loads the checksum list and the PieceSet, with LoadRefusal turning away any set
 * that does not fit. It then assesses each piece's contents, plans with PlanRepair and rebuilds
 * only missing disks; damaged or unreadable disks are named for the user to remove. When a list is
 * there, ListCheck compares each rebuilt piece with its SHA-256 line before the piece is accepted.
 */
#include "engine/recovery/RepairPieces.h"

#include <QStringList>
#include <string>
#include <vector>

#include "engine/PathRoutines.h"
#include "engine/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/JoinChecks.h"
#include "engine/checksums/Sha256.h"
#include "engine/recovery/JoinRebuild.h"
#include "engine/recovery/PieceSet.h"
#include "engine/recovery/RecoveryFailure.h"
#include "engine/recovery/RecoveryPaths.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

namespace {

const QString kNothingRebuilt = QStringLiteral("Nothing was rebuilt.");
constexpr std::size_t kHashChunk = 1 << 20;

// "report.doc Disk 3: Permission denied. Nothing was rebuilt."
QString RepairFailedText(const RecoveryError& error) {
  return FailureParagraph(RecoveryFailure(error, FailedJob::Verify)) + u' ' + kNothingRebuilt;
}

// The SHA-256 of a rebuilt file, as the list writes it; empty when it cannot be read.
QString Sha256OfFile(const std::string& path, const RecoverySet::StopCheck& stop, RecoveryError& error) {
  InputFile file;
  if (error = file.Open(path); error.failed()) return {};
  Sha256 hash;
  std::vector<std::byte> chunk(kHashChunk);
  for (std::uint64_t at = 0; at < file.size();) {
    if (stop && stop()) {
      error = RecoveryError::Stopped();
      return {};
    }
    std::size_t got = 0;
    if (error = file.ReadAt(at, chunk, got); error.failed()) return {};
    // A read of nothing before size ends the loop rather than reading again at the same offset.
    if (got == 0) break;
    hash.Update(chunk.data(), got);
    at += got;
  }
  return hash.Finish();
}

// Checks each rebuilt piece against its line in the checksum list, when
// there is a list: the recovery data may be of another split of that name.
RecoverySet::TargetCheck ListCheck(const LoadedChecksumList& list, const std::vector<std::size_t>& fileOf,
                                   const RecoverySet::StopCheck& stop) {
  // Without a list there is nothing to compare, and an empty check is returned.
  if (list.state != LoadedChecksumList::State::Present) return {};
  // The list and fileOf are captured by reference, so both must outlive the check; RepairPieces
  // keeps them until it returns.
  return [&list, &fileOf, stop](const RecoverySet::Target& target, const std::string& temporary) {
    // The disk is the position of the target's set file in fileOf, and that position indexes the
    // list's piece hashes.
    const auto disk = std::find(fileOf.begin(), fileOf.end(), target.file) - fileOf.begin();
    RecoveryError error;
    const QString hash = Sha256OfFile(temporary, stop, error);
    if (error.failed()) return error;
    if (hash.isEmpty() || hash != list.list.pieceHashes[static_cast<std::size_t>(disk)]) {
      RecoveryError wrong = RecoveryError::Data(
          target.path, "The rebuilt piece differs from its line in the checksum list; the recovery data is of "
                       "another split or damaged.");
      // Marks this failure as a rebuilt piece the list rejected.
      wrong.rebuiltWrong = true;
      return wrong;
    }
    return RecoveryError{};
  };
}

// The box's text when the set cannot be used for these pieces, or empty.
QString LoadRefusal(PieceSet& pieces, const QString& placeholder, const LoadedChecksumList& list,
                    const RecoverySet::StopCheck& stop) {
  const QString name = FileNameOf(placeholder);
  RecoveryError error;
  // Load comes first, because the list's checks below need the set's disk count.
  switch (pieces.Load(placeholder, error, stop)) {
    case PieceSet::Loaded::Yes: break;
    case PieceSet::Loaded::Unusable:
      // An index that is there but cannot be used is named with the reason.
      return EntryExists(placeholder + QStringLiteral(".par2")) ? RepairFailedText(error)
                                                                : NoRecoveryDataText(name + QStringLiteral(".par2"));
    case PieceSet::Loaded::OtherPieces:
      return QStringLiteral("The recovery data ") + name + QStringLiteral(".par2 is not of the pieces of ") + name +
             QStringLiteral(". ") + kNothingRebuilt;
  }
  if (list.state == LoadedChecksumList::State::Malformed) {
    return MalformedListText(FileNameOf(ChecksumListPath(placeholder))) + u' ' + kNothingRebuilt;
  }
  // ListCheck indexes pieceHashes by disk, so the list must have exactly one line per disk the set
  // describes.
  if (list.state == LoadedChecksumList::State::Present && list.list.pieceHashes.size() != pieces.fileOf.size()) {
    return QStringLiteral("The recovery data ") + name + QStringLiteral(".par2 describes %1 disks; the checksum list "
                                                                        "lists %2. ")
                                                              .arg(pieces.fileOf.size())
                                                              .arg(list.list.pieceHashes.size()) +
           kNothingRebuilt;
  }
  return {};
}

struct RepairPlan {
  std::vector<JoinRebuild::Marked> bad;
  std::vector<JoinRebuild::Marked> missing;
  std::vector<RecoverySet::Target> targets;
  // A damaged or unreadable piece is someone's file: it is not replaced, but named.
  QStringList named;
};

RepairPlan PlanRepair(const PieceSet& pieces, const RecoverySet::Assessment& assessment, const std::string& folder) {
  RepairPlan plan;
  const int diskCount = static_cast<int>(pieces.fileOf.size());
  for (int k = 1; k <= diskCount; ++k) {
    const std::size_t file = pieces.fileOf[static_cast<std::size_t>(k - 1)];
    // conditions is indexed by the set's file, not by disk number.
    switch (assessment.conditions[file]) {
      case RecoverySet::Condition::Intact: continue;
      case RecoverySet::Condition::Missing:
        // Only a missing disk gets a target, so only missing disks are rebuilt; each one also
        // counts as bad.
        plan.bad.push_back({k, JoinRebuild::BadDisk::Missing});
        plan.missing.push_back(plan.bad.back());
        plan.targets.push_back({file, folder + "/" + pieces.set.Files()[file].name});
        continue;
      case RecoverySet::Condition::WrongSize:
      case RecoverySet::Condition::Damaged:
        plan.named.append(QStringLiteral("Disk %1 of %2 is damaged; ").arg(k).arg(diskCount));
        break;
      case RecoverySet::Condition::Unreadable:
        plan.named.append(QStringLiteral("Disk %1 of %2 cannot be read (%3); ")
                              .arg(k)
                              .arg(diskCount)
                              .arg(QString::fromStdString(assessment.reasons[file])));
        break;
    }
    // Damaged and unreadable disks reach here: they count as bad, and their named line is
    // finished. Example with 5 disks, disk 2 missing and disk 4 damaged: bad holds 2 and 4,
    // missing holds 2, there is one target, and named reads "Disk 4 of 5 is damaged; remove it and
    // repair again to have it rebuilt."
    plan.bad.push_back({k, JoinRebuild::BadDisk::Damaged});
    plan.named.back() += QStringLiteral("remove it and repair again to have it rebuilt.");
  }
  return plan;
}

QString StoppedText() { return QStringLiteral("The repair was cancelled; ") + kNothingRebuilt.toLower(); }

}  // namespace

QString NoRecoveryDataText(const QString& indexName) {
  return QStringLiteral("There is no recovery data ") + indexName +
         QStringLiteral(" beside the pieces, or it cannot be read. ") + kNothingRebuilt;
}

bool RepairPieces(const QString& placeholderPath, const std::atomic<bool>* stopFlag) {
  // Slashes become backslashes so the path is in the Windows form the path routines take.
  const QString placeholder = QString(placeholderPath).replace(u'/', u'\\');
  const std::string folder = PosixFolder(FolderOf(placeholder));
  // A null flag never stops the repair.
  const RecoverySet::StopCheck stop = [stopFlag] { return stopFlag && stopFlag->load(); };
  const LoadedChecksumList list = LoadChecksumList(placeholder);
  PieceSet pieces;
  if (const QString refusal = LoadRefusal(pieces, placeholder, list, stop); !refusal.isEmpty()) {
    // A stop during the load shows the cancelled text instead of the refusal it caused.
    MsgBox(stop() ? StoppedText() : refusal, vbExclamation);
    return false;
  }
  const RecoverySet& set = pieces.set;
  const int diskCount = static_cast<int>(pieces.fileOf.size());

  // Every piece is checked against the recovery data's own checksums.
  RecoverySet::Assessment assessment;
  if (const RecoveryError error = set.Assess(assessment, RecoverySet::Check::Contents, {}, stop); error.failed()) {
    MsgBox(error.stopped() ? StoppedText() : RepairFailedText(error), vbExclamation);
    return false;
  }
  const RepairPlan plan = PlanRepair(pieces, assessment, folder);
  if (plan.bad.empty()) {
    MsgBox(QStringLiteral("Every disk is sound; nothing was rebuilt."), vbInformation);
    return true;
  }
  // Too many bad disks: nothing is rebuilt, and the box sets the bad disks against the recovery
  // slices.
  if (!assessment.CanRebuild()) {
    MsgBox(TooManyBadDisksText(plan.bad, diskCount, assessment.recoverySlices, kNothingRebuilt), vbExclamation);
    return false;
  }
  // With only damaged or unreadable disks there is no target and Repair is not called; the box
  // then only names those disks.
  if (!plan.targets.empty()) {
    const RecoveryError error = set.Repair(assessment, plan.targets, ListCheck(list, pieces.fileOf, stop), stop);
    if (error.failed()) {
      MsgBox(error.stopped() ? StoppedText() : RepairFailedText(error), vbExclamation);
      return false;
    }
  }
  QStringList lines;
  if (!plan.missing.empty()) lines.append(RebuiltDisksText(plan.missing, diskCount));
  lines.append(plan.named);
  // The repair is sound only when every bad disk was missing and so was rebuilt. A named disk
  // makes the box a warning and the result false. The lines are joined with CRLF.
  const bool sound = plan.missing.size() == plan.bad.size();
  MsgBox(lines.join(QStringLiteral("\r\n")), sound ? vbInformation : vbExclamation);
  return sound;
}

}  // namespace velto
