#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "engine/split/SplitFile.h"

namespace velto {

// The commands of the program's command line and their parsing; running them
// is RunCommandLine's.

enum class CommandKind { Help, Version, Split, Join, Verify, Repair };

struct Command {
  CommandKind kind = CommandKind::Help;
  QString path;  // the file to split, or the placeholder to join or verify
  std::int64_t pieceSize = kDefaultPieceSize;
  // Instead of a size: the number of pieces of one size, worked out from the
  // file's length when the split starts.
  std::optional<std::int64_t> parts;
  // Where the set's folder is made; empty: beside the file.
  QString outputFolder;
  int recoveryCount = 0;  // recovery volumes a split writes
  // With too little room for the new set beside the earlier one, a split
  // deletes the earlier one first instead of refusing.
  bool replaceEarlierSet = false;
};

// The most recovery volumes a split writes: far more than a set of disks
// needs, and each costs a pass of work the size of a piece.
inline constexpr int kMostRecoveryVolumes = 255;

// A command, or what is wrong with the arguments (one line, without the
// program's name).
struct ParsedCommand {
  std::optional<Command> command;
  QString usageError;
};

// "split", "join", "verify" or "repair".
bool IsCommandName(const QString& word);

// The arguments after the program's name. "--help" or "--version" anywhere
// before "--" wins over everything else, as in coreutils.
ParsedCommand ParseCommandLine(const QStringList& arguments);

}  // namespace velto
