#pragma once

#include <QString>
#include <optional>

namespace velto {

// Whether pieces of a target lie beyond a gap: with "report.doc Disk 1, 2, 4,
// 5" beside it, the gap at 3 hides two disks, and joining 1 and 2 alone would
// give a short file that looks whole. The target's folder is listed once, so
// no number is probed. Nothing when the folder cannot be read.
std::optional<bool> PiecesBeyond(const QString& targetPath, int firstMissing);

// "Disk 3 is missing, but later disks are there. Nothing was joined."
QString MissingBeforeLaterText(int firstMissing);

}  // namespace velto
