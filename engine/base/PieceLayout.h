#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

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

// The source path in the Windows form ("\" separators). With an output
// folder (either form), the set's folder is made there instead:
//   D:\Out -> D:\Out\report Splitted Files\report.doc
PieceLayout PieceLayoutOf(const QString& sourcePath, const QString& outputFolder = {});

// The name without its last "." and what follows: "archive.tar.gz" ->
// "archive.tar", ".profile" -> "", "README" -> "README".
QString BaseNameOf(const QString& name);

// A split makes at most this many pieces (the piece counter is 16-bit), so
// no list names more.
constexpr int kMostPieces = 32766;

// "... Disk 1" to "... Disk 9", then "... Disk 10".
QString PiecePath(const QString& placeholderPath, int number);

// k when `name` is exactly `placeholderName` + " Disk " + k as PiecePath
// writes it (digits only, no leading zero) and k is at most `most`. Also
// for names read as bytes, from a checksum list.
std::optional<int> DiskNumberOf(QStringView name, QStringView placeholderName, int most = kMostPieces);
std::optional<int> DiskNumberOf(QByteArrayView name, QByteArrayView placeholderName, int most = kMostPieces);
// "report.doc Disk 12" -> "report.doc"; empty for a name of another shape.
QString PlaceholderOfPieceName(const QString& name);

}  // namespace velto
