/*
 * Runs the piece verification and turns its result into a PieceCheck for the command line: a
 * problem text alone when the checksum list is absent or unreadable, otherwise one entry per disk,
 * the cancel flag and whether the whole file differs.
 */
#include "cli/PieceCheck.h"

#include <algorithm>

#include "engine/ChecksumListFile.h"
#include "engine/VerifyPieces.h"

namespace velto {

namespace {

// Maps the engine's disk status one to one; a value outside the enumeration falls through to
// Unreadable.
DiskState StateOf(DiskStatus status) {
  switch (status) {
    case DiskStatus::Ok: return DiskState::Ok;
    case DiskStatus::Missing: return DiskState::Missing;
    case DiskStatus::WrongSize: return DiskState::WrongSize;
    case DiskStatus::Damaged: return DiskState::Damaged;
    case DiskStatus::Unreadable: return DiskState::Unreadable;
    case DiskStatus::Unchecked: return DiskState::Unchecked;
  }
  return DiskState::Unreadable;
}

}  // namespace

PieceCheck CheckPieces(const QString& placeholder, JobObserver* observer) {
  const VerifyResult result = VerifyPieces(placeholder, observer);
  const QString listName = FileNameOf(ChecksumListPath(placeholder));
  PieceCheck check;
  switch (result.list) {
    case LoadedChecksumList::State::Absent:
      check.problem = QStringLiteral("cannot check: there is no checksum list ") + listName;
      return check;
    case LoadedChecksumList::State::Malformed:
      check.problem = QStringLiteral("cannot check: the checksum list ") + listName + QStringLiteral(" cannot be read");
      return check;
    case LoadedChecksumList::State::Present: break;
  }
  check.checked = true;
  // Disks are numbered from 1, and each takes the reason at its own index, so reasons needs an
  // entry for every disk.
  for (std::size_t k = 0; k < result.disks.size(); ++k) {
    check.disks.push_back({static_cast<int>(k + 1), StateOf(result.disks[k]), result.reasons[k]});
  }
  check.cancelled = result.cancelled;
  // With every disk OK, a whole that was not found to match is a failure too.
  check.wholeDiffers = !result.cancelled && result.whole != VerifyResult::Whole::Matches &&
                       std::all_of(result.disks.begin(), result.disks.end(),
                                   [](DiskStatus s) { return s == DiskStatus::Ok; });
  return check;
}

}  // namespace velto
