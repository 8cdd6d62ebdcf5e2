#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/base/FailureText.h"
#include "engine/split/SwapJournal.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

class StagingFolder;

// Puts a staged set in the place of the earlier one:
//   Prepare   what moves and what goes; every earlier file must be ours to
//             replace, and the placeholder is held so no join reads meanwhile
//   Commit    the journal on the disk: from here the new set is the set
//   Finish    the names moved, the earlier files removed, the journal gone
// A stop before Commit leaves the earlier set untouched; one after it is
// finished by the next job that opens the set (FinishSetSwap).
class SetSwap {
 public:
  explicit SetSwap(QString placeholderPath) : placeholder_(std::move(placeholderPath)) {}

  // Piece k's length, from 1.
  using PieceLengths = std::function<std::int64_t(int piece)>;
  // `giveUp` is asked while a join of the earlier set keeps the swap waiting.
  Failure Prepare(const StagingFolder& staging, int pieceCount, bool withRecovery, const PieceLengths& pieceLengths,
                  const std::function<bool()>& giveUp = {});
  Failure Commit();
  Failure Finish(const SwapStep& step = {});

 private:
  Failure ListMoves(const StagingFolder& staging, int pieceCount, bool withRecovery, const PieceLengths& pieceLengths);
  Failure ListRemovals();
  Failure CheckReplaceable() const;
  Failure HoldPlaceholder(const std::function<bool()>& giveUp);

  const QString placeholder_;
  int pieceCount_ = 0;
  SwapJournal journal_;
  QSet<QString> earlier_;  // the earlier set's names in the folder
  UniqueHandle placeholderHeld_;
  UniqueHandle journalHeld_;
};

}  // namespace velto
