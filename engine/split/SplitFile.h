#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/split/EqualParts.h"
#include "engine/base/JobObserver.h"
#include "engine/base/JobReport.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "engine/base/ProgressWording.h"
#include "engine/split/SizePresets.h"

namespace velto {

// The split: the piece layout's path routines (base/PathRoutines.h), the
// sizes it takes and the split itself. It returns a report of its outcome
// and shows nothing.
//
// With join/JoinFile.h, check/SetVerification.h (verify) and
// check/RepairPieces.h (repair), and the headers they include, this is the
// engine's face: the command line includes nothing else of the engine.

// The piece size the window and the command line start with: a 1.44 MB
// floppy disk.
inline constexpr std::int32_t kDefaultPieceSize = 1457644;

// The largest piece size the window and the command line take: the largest
// whole number the size box shows in full (15 digits; it shows 10^15 as
// "1E+15"). Lengths are 64-bit everywhere, so a piece of 4 GiB or more is no
// special case.
inline constexpr std::int64_t kLargestPieceSize = 999999999999999;

// A split's report: its messages (one box for every outcome) and its result:
// "True" when done; "False" when it stopped on an input/output failure or
// was cancelled; the empty text for the other stops.
struct SplitReport : JobReport {
  QString result;
};

// Cuts the source into numbered pieces of pieceSize bytes. A split that
// stops keeps nothing of its own and leaves an earlier set of the same file
// as it was; one that completes replaces that set whole.
SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize);
// The same, reporting to `observer` and stopping when it asks; runs on the
// calling thread. With a recovery count N above 0 it also writes recovery
// data from which any N lost pieces can be rebuilt.
SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer,
                      int recoveryCount = 0);

// How a split treats what is there.
struct SplitOptions {
  int recoveryCount = 0;
  // The earlier set stays whole until the new one is, so both must fit.
  // When they do not: false refuses, writing nothing; true deletes the
  // earlier set first (and says so through JobObserver::Note).
  bool replaceEarlierSet = false;
  // With replaceEarlierSet false, where deleting the earlier set would make
  // room: true stops before writing anything with the question in the
  // report, for the caller to ask and split again with the answer.
  bool askAboutEarlierSet = false;
  // Said after the refusal for want of room: what the user can do there.
  QString noRoomAdvice;
  // Where "BASE Splitted Files" is made; empty: beside the source.
  QString outputFolder;
  // Said when the pieces' folder cannot be made (a source on a read-only
  // disk): how to choose another.
  QString noFolderAdvice;
};
SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer,
                      const SplitOptions& options);

// A join's report: its messages (the outcome's box, then what the recovery
// data rebuilt) and whether the file was joined.
}  // namespace velto
