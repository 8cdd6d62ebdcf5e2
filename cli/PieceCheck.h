#pragma once

#include <QString>
#include <vector>

#include "cli/StatusOutput.h"

namespace velto {

// What "verify" finds: each disk of a split checked against the checksum list
// beside its placeholder, without joining.

enum class DiskState { Ok, Missing, WrongSize, Damaged };

struct DiskCheck {
  int disk = 0;
  DiskState state = DiskState::Ok;
};

struct PieceCheck {
  // False when no check could be made (no list, a list that cannot be read);
  // problem then says why.
  bool checked = false;
  QString problem;
  std::vector<DiskCheck> disks;
};

// Checks the pieces of the placeholder against its checksum list.
PieceCheck CheckPieces(const QString& placeholder);

// Prints "NAME Disk k: OK" (MISSING, WRONG SIZE, DAMAGED) to standard output
// for each disk and returns the exit status: 0 when every disk is OK.
int ReportPieceCheck(const QString& placeholder, const PieceCheck& check, StatusOutput& errors,
                     const StatusOutput::Sink& out);

}  // namespace velto
