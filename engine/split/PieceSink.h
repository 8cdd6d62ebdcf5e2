#pragma once

#include <memory>
#include <vector>

#include "engine/base/StageOutcome.h"

namespace velto {

// Whatever must see each piece once it is written whole: its flush, its
// hash, the recovery data's reading. The split's copy loop knows only this.
class PieceConsumer {
 public:
  virtual ~PieceConsumer() = default;
  // Pieces 1 to `number` are written whole.
  virtual StageOutcome PieceWritten(int number) = 0;
};

// The consumers, in the order they hear of a piece.
class PieceSink {
 public:
  void Add(PieceConsumer& consumer) { consumers_.push_back(&consumer); }
  StageOutcome PieceWritten(int number) {
    for (PieceConsumer* consumer : consumers_) {
      if (StageOutcome outcome = consumer->PieceWritten(number); !outcome.done()) return outcome;
    }
    return StageOutcome::Done();
  }

 private:
  std::vector<PieceConsumer*> consumers_;
};

}  // namespace velto
