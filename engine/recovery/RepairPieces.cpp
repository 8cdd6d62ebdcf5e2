#include "engine/recovery/RepairPieces.h"

#include <QStringList>
#include <string>
#include <vector>

#include "engine/PathRoutines.h"
#include "engine/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/recovery/JoinRebuild.h"
#include "engine/recovery/PieceSet.h"
#include "engine/recovery/RecoveryFailure.h"
#include "engine/recovery/RecoveryPaths.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

namespace {

const QString kNothingRebuilt = QStringLiteral("Nothing was rebuilt.");

// "report.doc Disk 3: Permission denied. Nothing was rebuilt."
QString RepairFailedText(const RecoveryError& error) {
  return FailureParagraph(RecoveryFailure(error, FailedJob::Verify)) + u' ' + kNothingRebuilt;
}

}  // namespace

QString NoRecoveryDataText(const QString& indexName) {
  return QStringLiteral("There is no recovery data ") + indexName +
         QStringLiteral(" beside the pieces, or it cannot be read. ") + kNothingRebuilt;
}

bool RepairPieces(const QString& placeholderPath) {
  const QString placeholder = QString(placeholderPath).replace(u'/', u'\\');
  const QString name = FileNameOf(placeholder);
  const std::string folder = PosixFolder(FolderOf(placeholder));
  PieceSet pieces;
  RecoveryError error;
  switch (pieces.Load(placeholder, error)) {
    case PieceSet::Loaded::Yes: break;
    case PieceSet::Loaded::Unusable:
      // An index that is there but cannot be used is named with the reason.
      MsgBox(EntryExists(placeholder + QStringLiteral(".par2")) ? RepairFailedText(error)
                                                                : NoRecoveryDataText(name + QStringLiteral(".par2")),
             vbExclamation);
      return false;
    case PieceSet::Loaded::OtherPieces:
      MsgBox(QStringLiteral("The recovery data ") + name + QStringLiteral(".par2 is not of the pieces of ") + name +
                 QStringLiteral(". ") + kNothingRebuilt,
             vbExclamation);
      return false;
  }
  const RecoverySet& set = pieces.set;
  const std::vector<std::size_t>& fileOf = pieces.fileOf;
  const int diskCount = static_cast<int>(fileOf.size());

  // Every piece is checked against the recovery data's own checksums.
  RecoverySet::Assessment assessment;
  if (const RecoveryError error = set.Assess(assessment); error.failed()) {
    MsgBox(RepairFailedText(error), vbExclamation);
    return false;
  }
  std::vector<JoinRebuild::Marked> bad;
  std::vector<JoinRebuild::Marked> missing;
  std::vector<RecoverySet::Target> targets;
  // A damaged or unreadable piece is someone's file: it is not replaced,
  // but named.
  QStringList named;
  for (int k = 1; k <= diskCount; ++k) {
    const std::size_t file = fileOf[static_cast<std::size_t>(k - 1)];
    switch (assessment.conditions[file]) {
      case RecoverySet::Condition::Intact: continue;
      case RecoverySet::Condition::Missing:
        bad.push_back({k, JoinRebuild::BadDisk::Missing});
        missing.push_back(bad.back());
        targets.push_back({file, folder + "/" + set.Files()[file].name});
        continue;
      case RecoverySet::Condition::WrongSize:
      case RecoverySet::Condition::Damaged:
        named.append(QStringLiteral("Disk %1 of %2 is damaged; ").arg(k).arg(diskCount));
        break;
      case RecoverySet::Condition::Unreadable:
        named.append(QStringLiteral("Disk %1 of %2 cannot be read (%3); ")
                         .arg(k)
                         .arg(diskCount)
                         .arg(QString::fromStdString(assessment.reasons[file])));
        break;
    }
    bad.push_back({k, JoinRebuild::BadDisk::Damaged});
    named.back() += QStringLiteral("remove it and repair again to have it rebuilt.");
  }
  if (bad.empty()) {
    MsgBox(QStringLiteral("Every disk is sound; nothing was rebuilt."), vbInformation);
    return true;
  }
  if (!assessment.CanRebuild()) {
    MsgBox(TooManyBadDisksText(bad, diskCount, assessment.recoverySlices, kNothingRebuilt), vbExclamation);
    return false;
  }
  if (!targets.empty()) {
    if (const RecoveryError error = set.Repair(assessment, targets); error.failed()) {
      MsgBox(RepairFailedText(error), vbExclamation);
      return false;
    }
  }
  QStringList lines;
  if (!missing.empty()) lines.append(RebuiltDisksText(missing, diskCount));
  lines.append(named);
  const bool sound = missing.size() == bad.size();
  MsgBox(lines.join(QStringLiteral("\r\n")), sound ? vbInformation : vbExclamation);
  return sound;
}

}  // namespace velto
