#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/PieceLayout.h"

namespace velto {

// What a split will make, worked out once before anything is written.
struct SplitPlan {
  QString source;  // the Windows form
  PieceLayout layout;
  std::int64_t length = 0;
  std::int64_t pieceSize = 0;
  std::int64_t pieceCount = 0;  // checked against the limit before a run
  int recoveryCount = 0;
  // With too little room for the new set beside the earlier one, delete
  // the earlier one first instead of refusing.
  bool replaceEarlierSet = false;
  // Otherwise, where deleting it would make room: stop before writing
  // anything and ask, rather than refuse.
  bool askAboutEarlierSet = false;
  // Said under the refusal when there is too little room: what the user can do.
  QString noRoomAdvice;
  // Said under a failure to make the set's folder: where else it can go.
  QString noFolderAdvice;

  // Piece k's length, from 1.
  std::int64_t LengthOf(int piece) const;
};

// `pieceSize` above 0 and `length` at least one piece. The set goes into
// `outputFolder`, or beside the source when it is empty.
SplitPlan MakeSplitPlan(const QString& source, std::int64_t length, std::int64_t pieceSize, int recoveryCount,
                        const QString& outputFolder = {});

}  // namespace velto
