#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/FailureText.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// The swap of a staged set into the set's folder, written down before the
// first name moves, so that a swap cut short by a kill or a power cut is
// finished by whoever comes next instead of leaving half of each set:
//
//   velto set swap 1
//   move 7265706f72742e646f63204469736b2031 1457644    staged file, its size
//   remove 7265706f72742e646f63204469736b2039          earlier file not replaced
//   end 2
//
// Names are hex, so any byte of a name survives; only names of the set's own
// shape are taken, so a planted journal can touch nothing else.
struct SwapJournal {
  struct Move {
    QString name;
    std::int64_t size = 0;
  };
  std::vector<Move> moves;  // in the order they move: the checksum list last
  QStringList removals;
};

QByteArray SwapJournalText(const SwapJournal& journal);
std::optional<SwapJournal> ParseSwapJournal(QByteArrayView text, const QString& placeholderName);

// Writes the journal whole beside the placeholder and keeps it held while
// the swap runs: from here on the new set is the set. Invalid, with the
// failure, when it cannot be written.
UniqueHandle WriteSwapJournal(const QString& placeholderPath, const SwapJournal& journal, Failure& failure);

// Called before each step of a swap with its number from 0; false stops the
// swap there, as a kill would (tests replay every prefix this way).
using SwapStep = std::function<bool(int step)>;

// Moves the staged files in, removes the earlier ones, the staging folder
// and at last the journal (`held`, closed just before), each step on the
// disk before the next. Safe to repeat from any prefix. An empty failure
// when done, or stopped by `step`.
Failure RollForward(const QString& placeholderPath, const SwapJournal& journal, UniqueHandle& held,
                    const SwapStep& step = {});

// Before a job reads or writes a set: finishes a swap that was cut short,
// waiting a little for one that another split is doing, and clears a staging
// folder that a stopped split left. The failure when a swap is there that
// cannot be finished or read; nothing is then to be trusted.
Failure FinishSetSwap(const QString& placeholderPath);

}  // namespace velto
