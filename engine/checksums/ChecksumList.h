#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace velto {

// The checksums of one split: one SHA-256 per piece, in piece order, and one
// of the whole file. On disk it is the text that coreutils' sha256sum prints
// when run in the piece folder on the pieces and then the placeholder:
//   <64 hex>  report.doc Disk 1\n
//   <64 hex>  report.doc Disk 2\n
//   <64 hex>  report.doc\n
// so that `sha256sum -c` checks the pieces, and after a join the rebuilt file.

struct ChecksumList {
  std::vector<QString> pieceHashes;  // piece k at [k - 1]
  QString wholeHash;
  bool operator==(const ChecksumList&) const = default;
};

// A split stops at 32767 pieces with its failure warning, so no list names
// more than this.
constexpr int kMostListedPieces = 32766;

// The list's text for the placeholder's file name ("report.doc"), encoded as
// the platform's 8-bit file names are.
QByteArray ChecksumListText(const ChecksumList& list, const QString& placeholderName);

// The list that `text` holds, or nothing when it is not exactly the text
// ChecksumListText would give for this placeholder name with some hashes:
// the pieces 1 to n in order, then the placeholder, each hash 64 lower-case
// hex digits, "\n" line ends. Anything else (a "../x" name, a CR, a "*"
// binary marker, another file's pieces, upper-case hex) is refused, so that
// a name in a list is never taken as a path.
std::optional<ChecksumList> ParseChecksumList(const QByteArray& text, const QString& placeholderName);

}  // namespace velto
