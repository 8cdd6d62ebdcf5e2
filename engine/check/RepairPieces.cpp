#include "engine/check/RepairPieces.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "engine/check/SetToCheck.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/JoinChecks.h"
#include "engine/checksums/Sha256.h"
#include "engine/recovery/JoinRebuild.h"
#include "engine/recovery/PieceSet.h"
#include "engine/recovery/RecoveryFailure.h"
#include "engine/recovery/RecoveryPaths.h"
#include "engine/recovery/WholeFileOutputs.h"
#include "platform/files/NamedFiles.h"
#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

namespace {

QString NothingRebuilt() { return QCoreApplication::translate("velto::RepairPieces", "Nothing was rebuilt."); }
constexpr std::size_t kHashChunk = 1 << 20;

// "report.doc Disk 3: Permission denied. Nothing was rebuilt."
QString RepairFailedText(const RecoveryError& error) {
  return FailureParagraph(RecoveryFailure(error, FailedJob::Verify)) + u' ' + NothingRebuilt();
}

// A damaged piece is someone's file: never destroyed, but moved aside under
// a name that is free ("report.doc Disk 3.damaged", then "….damaged 2", …)
// for the rebuilt piece to take its place. Only an ordinary file is moved;
// the new path, or empty when none was free or the move failed.
std::string SetAside(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  for (int n = 1; n <= 100; ++n) {
    const std::string aside = path + ".damaged" + (n == 1 ? std::string() : ' ' + std::to_string(n));
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) return {};
  }
  return {};
}

// Damaged pieces set aside for a repair, put back if it fails.
struct SetAsidePieces {
  struct Moved {
    int disk;
    std::string path;
    std::string aside;
  };
  std::vector<Moved> moved;
  bool done = false;
  ~SetAsidePieces() {
    if (done) return;
    // The rebuild placed nothing: the names are free again.
    for (const Moved& m : moved) ::renameat2(AT_FDCWD, m.aside.c_str(), AT_FDCWD, m.path.c_str(), RENAME_NOREPLACE);
  }
  // "The damaged Disk 3 was kept as report.doc Disk 3.damaged." for each.
  QStringList Report() const {
    QStringList lines;
    for (const Moved& m : moved) {
      lines.append(QCoreApplication::translate("velto::RepairPieces", "The damaged Disk %1 was kept as %2.")
                       .arg(m.disk)
                       .arg(QString::fromStdString(m.aside.substr(m.aside.rfind('/') + 1))));
    }
    return lines;
  }
};

// What a repair does with each disk: a lost one is rebuilt; a damaged or
// unreadable one is set aside and rebuilt, or, where it cannot be moved
// (a folder, say), named for the user to remove.
struct RepairPlan {
  std::vector<JoinRebuild::Marked> bad;
  std::vector<JoinRebuild::Marked> missing;  // rebuilt: lost, or set aside
  std::vector<RecoverySet::Target> targets;
  QStringList named;
  SetAsidePieces setAside;

  void Add(int k, int diskCount, std::size_t file, const std::string& path, const RecoverySet::Assessment& a) {
    const RecoverySet::Condition condition = a.conditions[file];
    if (condition == RecoverySet::Condition::Intact) return;
    std::string aside;
    if (condition != RecoverySet::Condition::Missing) {
      if (!a.CanRebuild() || (aside = SetAside(path)).empty()) return Name(k, diskCount, condition, a.reasons[file]);
      setAside.moved.push_back({k, path, aside});
    }
    bad.push_back({k, condition == RecoverySet::Condition::Missing ? JoinRebuild::BadDisk::Missing
                                                                   : JoinRebuild::BadDisk::Damaged});
    missing.push_back(bad.back());
    targets.push_back({file, path});
  }

  void Name(int k, int diskCount, RecoverySet::Condition condition, const std::string& reason) {
    if (condition == RecoverySet::Condition::Unreadable) {
      named.append(QCoreApplication::translate(
                       "velto::RepairPieces",
                       "Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.")
                       .arg(k)
                       .arg(diskCount)
                       .arg(QString::fromStdString(reason)));
    } else {
      named.append(
          QCoreApplication::translate("velto::RepairPieces",
                                      "Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.")
              .arg(k)
              .arg(diskCount));
    }
    bad.push_back({k, JoinRebuild::BadDisk::Damaged});
  }
};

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
  if (list.state != LoadedChecksumList::State::Present) return {};
  return [&list, &fileOf, stop](const RecoverySet::Target& target, const std::string& temporary) {
    const auto disk = std::find(fileOf.begin(), fileOf.end(), target.file) - fileOf.begin();
    RecoveryError error;
    const QString hash = Sha256OfFile(temporary, stop, error);
    if (error.failed()) return error;
    if (hash.isEmpty() || hash != list.list.pieceHashes[static_cast<std::size_t>(disk)]) {
      RecoveryError wrong = RecoveryError::Data(
          target.path, VELTO_RECOVERY_TEXT("velto::RecoveryError",
                                           "The rebuilt piece differs from its line in the checksum list; the "
                                           "recovery data is of another split or damaged."));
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
  switch (pieces.Load(placeholder, error, stop)) {
    case PieceSet::Loaded::Yes: break;
    case PieceSet::Loaded::Unusable:
      // An index that is there but cannot be used is named with the reason.
      return EntryExists(placeholder + QStringLiteral(".par2")) ? RepairFailedText(error)
                                                                : NoRecoveryDataText(name + QStringLiteral(".par2"));
    case PieceSet::Loaded::OtherPieces:
      return QCoreApplication::translate("velto::RepairPieces",
                                         "The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.")
          .arg(name);
  }
  if (list.state == LoadedChecksumList::State::Malformed) {
    return MalformedListText(FileNameOf(ChecksumListPath(placeholder))) + u' ' + NothingRebuilt();
  }
  if (list.state == LoadedChecksumList::State::Present && list.list.pieceHashes.size() != pieces.fileOf.size()) {
    return QCoreApplication::translate("velto::RepairPieces",
                                       "The recovery data %1.par2 describes %2 disks; the checksum list lists %3. "
                                       "Nothing was rebuilt.")
        .arg(name)
        .arg(pieces.fileOf.size())
        .arg(list.list.pieceHashes.size());
  }
  return {};
}

// Each disk that is not sound: lost ones are rebuilt, damaged ones set
// aside and rebuilt, or named where they cannot be moved.
void PlanRepair(RepairPlan& plan, const PieceSet& pieces, const RecoverySet::Assessment& assessment,
                const std::string& folder) {
  const int diskCount = static_cast<int>(pieces.fileOf.size());
  for (int k = 1; k <= diskCount; ++k) {
    const std::size_t file = pieces.fileOf[static_cast<std::size_t>(k - 1)];
    plan.Add(k, diskCount, file, folder + "/" + pieces.set.Files()[file].name, assessment);
  }
}

QString StoppedText() {
  return QCoreApplication::translate("velto::RepairPieces", "The repair was cancelled; nothing was rebuilt.");
}

}  // namespace

QString NoRecoveryDataText(const QString& indexName) {
  return QCoreApplication::translate(
             "velto::RepairPieces",
             "There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.")
      .arg(indexName);
}

namespace {

RepairReport Stopped(const QString& text, bool stopped) {
  RepairReport report;
  report.Warn(stopped ? StoppedText() : text);
  return report;
}

// After the rebuild: what was rebuilt, set aside and left for the user.
RepairReport Repaired(RepairPlan& plan, int diskCount) {
  plan.setAside.done = true;
  QStringList lines;
  if (!plan.missing.empty()) lines.append(RebuiltDisksText(plan.missing, diskCount));
  lines.append(plan.setAside.Report());
  lines.append(plan.named);
  RepairReport report;
  report.sound = plan.missing.size() == plan.bad.size();
  const QString text = lines.join(QStringLiteral("\r\n"));
  if (report.sound) {
    report.Inform(text);
  } else {
    report.Warn(text);
  }
  return report;
}

}  // namespace

RepairReport RepairPieces(const QString& placeholderPath, const std::atomic<bool>* stopFlag) {
  const QString placeholder = QString(placeholderPath).replace(u'/', u'\\');
  const std::string folder = PosixFolder(FolderOf(placeholder));
  const RecoverySet::StopCheck stop = [stopFlag] { return stopFlag && stopFlag->load(); };
  const LoadedChecksumList list = LoadChecksumList(placeholder);
  PieceSet pieces;
  if (const QString refusal = LoadRefusal(pieces, placeholder, list, stop); !refusal.isEmpty()) {
    return Stopped(refusal, stop());
  }
  const int diskCount = static_cast<int>(pieces.fileOf.size());

  // Every piece is checked against the recovery data's own checksums.
  RecoverySet::Assessment assessment;
  if (const RecoveryError error = pieces.set.Assess(assessment, RecoverySet::Check::Contents, {}, stop);
      error.failed()) {
    return Stopped(RepairFailedText(error), error.stopped());
  }
  RepairPlan plan;
  PlanRepair(plan, pieces, assessment, folder);
  RepairReport report;
  if (plan.bad.empty()) {
    report.Inform(QCoreApplication::translate("velto::RepairPieces", "Every disk is sound; nothing was rebuilt."));
    report.sound = true;
    return report;
  }
  if (!assessment.CanRebuild()) {
    report.Warn(TooManyBadDisksText(plan.bad, diskCount, assessment.recoverySlices, NothingRebuilt()));
    return report;
  }
  if (!plan.targets.empty()) {
    // A refusal or a stop puts the damaged pieces set aside back (SetAsidePieces).
    WholeFileOutputs outputs("", ".rebuilding");
    const RecoveryError error =
        pieces.set.Repair(assessment, plan.targets, outputs, ListCheck(list, pieces.fileOf, stop), stop);
    if (error.failed()) return Stopped(RepairFailedText(error), error.stopped());
  }
  return Repaired(plan, diskCount);
}

RepairReport RepairSet(const QString& path, const std::atomic<bool>* stop) {
  const SetToCheck set = ResolveSetToCheck(path);
  if (set.refusal.isEmpty()) return RepairPieces(set.placeholder, stop);
  RepairReport report;
  report.Warn(set.refusal);
  return report;
}

}  // namespace velto
