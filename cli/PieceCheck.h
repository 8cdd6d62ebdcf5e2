#pragma once

#include <QString>
#include <vector>

#include "cli/StatusOutput.h"
#include "engine/JobObserver.h"

namespace velto {

// What "verify" finds: each disk of a split checked against the checksum list
// beside its placeholder, without joining.

// Unreadable: there but cannot be read; Unchecked: not read, as the check
// was cancelled.
enum class DiskState { Ok, Missing, WrongSize, Damaged, Unreadable, Unchecked };

struct DiskCheck {
  int disk = 0;
  DiskState state = DiskState::Ok;
  QString reason{};  // why an Unreadable disk could not be read
};

struct PieceCheck {
  // False when no check could be made (no list, a list that cannot be read);
  // problem then says why.
  bool checked = false;
  QString problem;
  std::vector<DiskCheck> disks;
  // The disks, all OK, joined in order differ from the list's whole-file
  // line (a list edited by hand, say).
  bool wholeDiffers = false;
  bool cancelled = false;
};

// Checks the pieces of the placeholder against its checksum list, reporting
// to `observer` (when given) and stopping when it asks.
PieceCheck CheckPieces(const QString& placeholder, JobObserver* observer = nullptr);

// Prints "NAME Disk k: OK" (MISSING, WRONG SIZE, DAMAGED, UNREADABLE,
// UNCHECKED) to standard output for each disk, the reason of each unreadable
// one to standard error, and returns the exit status: 0
// when every disk is OK and together they are the file that was split.
int ReportPieceCheck(const QString& placeholder, const PieceCheck& check, StatusOutput& errors,
                     const StatusOutput::Sink& out);

}  // namespace velto
