#pragma once

#include <QString>

namespace velto {

// Where a split of a source puts its folder, placeholder and pieces:
//   C:\Data\report.doc -> folder      C:\Data\report Splitted Files
//                         placeholder C:\Data\report Splitted Files\report.doc
//                         piece k     placeholder + " Disk " + k
// A join needs only the piece names, taken after whatever target it is given.

struct PieceLayout {
  QString folder;
  QString placeholder;
};

// The source path in the Windows form ("\" separators).
PieceLayout PieceLayoutOf(const QString& sourcePath);

// The name without its last "." and what follows: "archive.tar.gz" ->
// "archive.tar", ".profile" -> "", "README" -> "README".
QString BaseNameOf(const QString& name);

// A split makes at most this many pieces (the piece counter is 16-bit), so
// no list names more.
constexpr int kMostPieces = 32766;

// "... Disk 1" to "... Disk 9", then "... Disk 10".
QString PiecePath(const QString& placeholderPath, int number);

}  // namespace velto
