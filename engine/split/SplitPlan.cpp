/*
 * Works out a split's piece count and each piece's length from the source length and the piece
 * size.
 */
#include "engine/split/SplitPlan.h"

#include <algorithm>

#include "common/Verify.h"

namespace velto {

std::int64_t SplitPlan::LengthOf(int piece) const {
  // Every piece is pieceSize long except the last, which takes the rest: a length of 10 with a
  // size of 4 gives 4, 4 and 2.
  return std::min(pieceSize, length - (static_cast<std::int64_t>(piece) - 1) * pieceSize);
}

SplitPlan MakeSplitPlan(const QString& source, std::int64_t length, std::int64_t pieceSize, int recoveryCount,
                        const QString& outputFolder) {
  VELTO_VERIFY(pieceSize > 0 && length >= pieceSize);
  SplitPlan plan;
  plan.source = source;
  plan.layout = PieceLayoutOf(source, outputFolder);
  plan.length = length;
  plan.pieceSize = pieceSize;
  // This is a rounded-up division: 10 / 4 gives 2, plus 1 for the remainder, so 3 pieces; 8 / 4
  // gives exactly 2.
  plan.pieceCount = length / pieceSize + (length % pieceSize != 0 ? 1 : 0);
  plan.recoveryCount = recoveryCount;
  return plan;
}

}  // namespace velto
