#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/JobObserver.h"
#include "engine/PathRoutines.h"
#include "platform/WindowHandle.h"

namespace velto {

// The split and join engine: the piece layout's path routines
// (PathRoutines.h), the split, the join and the file-open prompt. Each routine shows its own message box;
// callers may ignore the results.

// The piece size the window and the command line start with: a 1.44 MB
// floppy disk.
inline constexpr std::int32_t kDefaultPieceSize = 1457644;

// The largest piece size the window and the command line take: the largest
// whole number the size box shows in full (15 digits; it shows 10^15 as
// "1E+15"). Lengths are 64-bit everywhere, so a piece of 4 GiB or more is no
// special case.
inline constexpr std::int64_t kLargestPieceSize = 999999999999999;

// Cuts the source into numbered pieces of pieceSize bytes. Returns "True"
// when done; "False" when it stopped on an input/output failure or was
// cancelled; the empty text for the other stops. Every outcome shows one box.
// A split that stops keeps nothing of its own and leaves an earlier set of the
// same file as it was; one that completes replaces that set whole.
QString SplitFile(const QString& sourcePath, std::int64_t pieceSize);
// The same, reporting to `observer` and stopping when it asks; runs on the
// calling thread. With a recovery count N above 0 it also writes recovery
// data from which any N lost pieces can be rebuilt.
QString SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer, int recoveryCount = 0);

// How a split treats what is there.
struct SplitOptions {
  int recoveryCount = 0;
  // The earlier set stays whole until the new one is, so both must fit.
  // When they do not: false refuses, writing nothing; true deletes the
  // earlier set first (and says so through JobObserver::Note).
  bool replaceEarlierSet = false;
  // Said after the refusal for want of room: what the user can do there.
  QString noRoomAdvice;
  // Where "BASE Splitted Files" is made; empty: beside the source.
  QString outputFolder;
  // Said when the pieces' folder cannot be made (a source on a read-only
  // disk): how to choose another.
  QString noFolderAdvice;
};
QString SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer,
                  const SplitOptions& options);

// For a window to ask before it starts: when the new set would not fit
// beside the earlier one but would in its place, what the split would
// refuse, followed by the question whether to delete the earlier set first.
// Empty when there is nothing to ask.
QString EarlierSetRoomQuestion(const QString& sourcePath, std::int64_t pieceSize, int recoveryCount,
                               const QString& outputFolder = {});

// Rebuilds targetPath from targetPath + " Disk 1", " Disk 2", ... The target
// is replaced only when the rebuilt file is complete and on the disk.
bool JoinFile(const QString& targetPath);
bool JoinFile(const QString& targetPath, JobObserver& observer);

// Shows the file-open dialog; the chosen path, or the empty text on cancel
// (or, after a box that says so, when the path is longer than any the file
// system takes). The filter is pairs of a
// description and a pattern, each ended by a NUL: "All Files" + QChar(0) +
// "*.*" + QChar(0); the NUL that ends the list is added here.
QString PromptForFile(HWND owner, const QString& title, const QString& initialFileName,
                      const QString& filter, const std::optional<QString>& initialDirectory,
                      const QString& defaultExtension);

}  // namespace velto
