#pragma once

// Pieces with a checksum list, made the way a split makes them, and the real
// coreutils tools run on them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/checksums/ListedPieces.h"
#include "tests/engine/EngineTestSupport.h"

namespace velto {

namespace enginetest {

// The folder "<base> Splitted Files" under the workspace, with the placeholder
// `name` (empty), its pieces of `pieceSize` bytes and the list, hashed through
// SplitChecksums in slices that do not fall on piece or hash-block bounds.
// Returns the folder's name, relative to the workspace.
QString MakeListedSplit(const Workspace& space, const QString& name, const QByteArray& source,
                        std::int64_t pieceSize);

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
};

// Runs `program` with `arguments` in `folder` (a native path).
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder);

// A split of "report.doc" into six pieces of 4096 bytes, the last 2048, with
// its list, and the damage each row does to it afterwards.
struct DamagedSplit {
  static constexpr std::int64_t kPieceSize = 4096;
  static QByteArray Source();
  static QString Folder() { return QStringLiteral("report Splitted Files"); }
  static QString Placeholder() { return Folder() + QStringLiteral("/report.doc"); }
  static QString Piece(int disk) { return Placeholder() + QStringLiteral(" Disk ") + QString::number(disk); }
};

struct DamageCase {
  const char* name;
  std::function<void(const Workspace&)> damage;
  std::vector<DiskStatus> disks;  // what a verify finds
  QString joinText;               // what a checked join says; empty: it goes on
};
std::vector<DamageCase> DamageCases();

}  // namespace enginetest

}  // namespace velto
