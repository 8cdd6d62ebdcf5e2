#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/base/FailureText.h"
#include "engine/split/SplitPlan.h"

namespace velto {

// Whether the new set fits on the disk beside the earlier one, which stays
// whole until the new one is: both must fit at once.
struct SplitRoom {
  std::int64_t needed = 0;   // the new set, in whole blocks
  std::int64_t free = 0;     // free on the set folder's file system
  std::int64_t earlier = 0;  // the earlier set, in whole blocks; 0 when none

  bool Fits() const { return earlier == 0 || needed <= free; }
  // Deleting the earlier set first would make room.
  bool FitsWithoutEarlier() const { return needed <= free + earlier; }
};

// Nothing when the room cannot be told: the writes then say what fails.
std::optional<SplitRoom> MeasureSplitRoom(const SplitPlan& plan);

// "There is not enough room for the new pieces of report.doc beside the
// earlier ones, ...: 1.0 GiB is needed and 600 MiB is free."
QString RoomShortText(const SplitPlan& plan, const SplitRoom& room);
// The refusal: the same, that nothing was written, and the plan's advice.
QString NoRoomText(const SplitPlan& plan, const SplitRoom& room);

// Deletes the earlier set: its list first, so that what a stop leaves is
// never taken for a whole set, then its recovery files, then its pieces
// from Disk 1 on. The failure names the file that could not go.
Failure DeleteEarlierSet(const QString& placeholderPath);

}  // namespace velto
