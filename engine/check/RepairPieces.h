#pragma once

#include <QString>
#include <atomic>

#include "engine/base/JobReport.h"

namespace velto {

// Makes lost pieces again from the recovery data beside them: each missing
// disk is rebuilt into a new file of its name (never over a file that is
// there, never through a link); the other pieces are only read. A piece that
// is there but damaged or unreadable is moved aside under a free name
// ("report.doc Disk 3.damaged"), never destroyed, and rebuilt in its place;
// the box says where it went. A folder in a piece's place is only named.
// Every rebuilt piece is checked against the recovery data's checksums and,
// when there is one, the checksum list before it is given its name.
// The report holds one message for the outcome.
// `stop`, when given and set (by a signal), ends the work with nothing new.
struct RepairReport : JobReport {
  bool sound = false;  // every disk is sound afterwards
};
RepairReport RepairPieces(const QString& placeholderPath, const std::atomic<bool>* stop = nullptr);

// The same on the set the user named: the placeholder, a piece or the
// pieces' folder, as for a join. A set whose split did not finish is
// refused, with nothing written.
RepairReport RepairSet(const QString& path, const std::atomic<bool>* stop = nullptr);

// "There is no recovery data report.doc.par2 beside the pieces. Nothing was rebuilt."
QString NoRecoveryDataText(const QString& indexName);

}  // namespace velto
