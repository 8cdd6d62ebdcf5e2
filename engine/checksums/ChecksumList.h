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

// A line of the list for a file that is neither a piece nor the placeholder
// (say, recovery data written beside the pieces): its name as the list's
// bytes give it, never used as a path here, and its hash.
// How sha256sum writes a name in its lines: one holding "\", LF or CR has
// them escaped ("\\", "\n", "\r") and its line is marked with a leading
// "\", so that each line is one name however odd.
struct EscapedName {
  QByteArray mark;  // "" or "\"
  QByteArray name;
};
EscapedName EscapedNameOf(const QByteArray& raw);

struct OtherListedFile {
  QByteArray name;
  QString hash;
  bool operator==(const OtherListedFile&) const = default;
};

struct ChecksumList {
  std::vector<QString> pieceHashes;  // piece k at [k - 1]
  QString wholeHash;
  std::vector<OtherListedFile> others;  // in the list's order
  bool operator==(const ChecksumList&) const = default;
};

// The list's text for the placeholder's file name ("report.doc"), encoded as
// the platform's 8-bit file names are.
QByteArray ChecksumListText(const ChecksumList& list, const QString& placeholderName);

// The list that `text` holds, read as `sha256sum -c` reads a list: "\n" or
// "\r\n" line ends, the last one optional; blank lines and "#" comments
// skipped; either case of hex; "<hash>  name", "<hash> *name" and
// "SHA256 (name) = <hash>", each with sha256sum's "\" escapes; lines in any
// order. Hashes come back in lower case. Names are only compared with the
// names the pieces and the placeholder bear; any other name is kept in
// `others` and never taken as a path. Nothing, when a line is not one of
// those forms, when pieces 1 to n are not each listed (a gap, none at all),
// when a name is listed twice with different hashes, or when the placeholder
// has no line.
std::optional<ChecksumList> ParseChecksumList(const QByteArray& text, const QString& placeholderName);

}  // namespace velto
