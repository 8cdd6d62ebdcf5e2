/*
 * Writes and reads a split's checksum list in sha256sum's line forms. ChecksumListText emits a
 * line per piece, then the other files, then the placeholder, escaping names through
 * EscapedNameOf. ParseChecksumList cuts the text into lines, reads each with ReadLine (undoing
 * escapes with Unescaped), and files it by name under the placeholder, a disk number or the
 * others, with Keep refusing a name listed twice with two hashes.
 */
#include "engine/checksums/ChecksumList.h"

#include <algorithm>

#include "engine/base/PieceLayout.h"
#include "platform/files/AnsiText.h"

namespace velto {

namespace {

// A SHA-256 in hex: 32 bytes at two digits each.
constexpr qsizetype kHashDigits = 64;

// The hash is written as given, then two blanks; a name holding a newline still yields one line,
// because the mark and escapes keep the raw LF out.
QByteArray LineOf(const QString& hash, const QByteArray& name) {
  const EscapedName shape = EscapedNameOf(name);
  return shape.mark + hash.toLatin1() + "  " + shape.name + '\n';
}

bool IsHex(QByteArrayView digits) {
  if (digits.size() != kHashDigits) return false;
  for (const char c : digits) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// sha256sum's escapes: "\\", "\n" and "\r"; nothing for any other.
std::optional<QByteArray> Unescaped(QByteArrayView name) {
  QByteArray plain;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name[i] != '\\') {
      plain += name[i];
      continue;
    }
    // A backslash as the name's last byte escapes nothing, so the whole line is refused.
    if (++i == name.size()) return {};
    switch (name[i]) {
      case '\\': plain += '\\'; break;
      case 'n': plain += '\n'; break;
      case 'r': plain += '\r'; break;
      default: return {};
    }
  }
  return plain;
}

struct ListLine {
  QByteArray name;
  QString hash;  // lower case
};

// One line without its line end, in one of the forms sha256sum -c takes.
std::optional<ListLine> ReadLine(QByteArrayView line) {
  while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t')) line = line.sliced(1);
  // The escape mark is looked for only after the leading blanks and tabs are stripped.
  const bool escaped = line.startsWith('\\');
  if (escaped) line = line.sliced(1);
  QByteArrayView digits;
  QByteArrayView name;
  if (line.startsWith("SHA256 (")) {
    // "SHA256 (name) = hash": the name runs to the last ") = ".
    const QByteArrayView rest = line.sliced(8);
    // The last match is used, so "SHA256 (a) = b) = <hash>" gives the name "a) = b".
    const qsizetype close = QByteArray(rest.data(), rest.size()).lastIndexOf(") = ");
    if (close < 0) return {};
    name = rest.first(close);
    digits = rest.sliced(close + 4);
  } else {
    // "hash  name" or "hash *name": one blank or tab, then the mode mark.
    if (line.size() < kHashDigits + 3) return {};
    digits = line.first(kHashDigits);
    const char blank = line[kHashDigits];
    const char mode = line[kHashDigits + 1];
    if ((blank != ' ' && blank != '\t') || (mode != ' ' && mode != '*')) return {};
    name = line.sliced(kHashDigits + 2);
  }
  // An empty name is refused in either form.
  if (!IsHex(digits) || name.isEmpty()) return {};
  ListLine read;
  if (escaped) {
    auto plain = Unescaped(name);
    if (!plain) return {};
    read.name = std::move(*plain);
  } else {
    read.name = name.toByteArray();
  }
  // Lower case, so the same hash listed twice in different cases is kept as one.
  read.hash = QString::fromLatin1(digits).toLower();
  return read;
}

// Keeps `hash` for a name listed once, or listed again with the same hash.
bool Keep(QString& slot, const QString& hash) {
  // An empty slot means not yet listed; a repeat with the same hash is accepted.
  if (!slot.isEmpty() && slot != hash) return false;
  slot = hash;
  return true;
}

}  // namespace

EscapedName EscapedNameOf(const QByteArray& raw) {
  // A name with none of the three bytes is written bare, with no mark.
  if (!raw.contains('\\') && !raw.contains('\n') && !raw.contains('\r')) return {{}, raw};
  QByteArray escaped;
  for (const char c : raw) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped += c;
    }
  }
  return {QByteArrayLiteral("\\"), escaped};
}

QByteArray ChecksumListText(const ChecksumList& list, const QString& placeholderName) {
  QByteArray text;
  // Disk k's hash sits at index k - 1, so the pieces come out as Disk 1 to Disk n in order.
  for (std::size_t k = 1; k <= list.pieceHashes.size(); ++k) {
    text += LineOf(list.pieceHashes[k - 1], ToAnsi(PiecePath(placeholderName, static_cast<int>(k))));
  }
  for (const OtherListedFile& other : list.others) text += LineOf(other.hash, other.name);
  text += LineOf(list.wholeHash, ToAnsi(placeholderName));
  return text;
}

std::optional<ChecksumList> ParseChecksumList(const QByteArray& text, const QString& placeholderName) {
  // With no placeholder name there is nothing to match lines against.
  if (placeholderName.isEmpty()) return {};
  const QByteArray placeholder = ToAnsi(placeholderName);
  std::vector<QString> pieces;  // hashes by disk; empty where none was listed yet
  QString whole;
  std::vector<OtherListedFile> others;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    // Only a '#' as the first byte makes a comment; an indented one goes to ReadLine.
    if (line.isEmpty() || line.front() == '#') continue;
    const std::optional<ListLine> read = ReadLine(line);
    if (!read) return {};
    if (read->name == placeholder) {
      if (!Keep(whole, read->hash)) return {};
    } else if (const std::optional<int> disk = DiskNumberOf(QByteArrayView(read->name), QByteArrayView(placeholder))) {
      // Growing leaves empty slots for disks not yet seen: lines for Disks 1 and 3 alone leave
      // slot 1 empty, which is refused below.
      if (pieces.size() < static_cast<std::size_t>(*disk)) pieces.resize(static_cast<std::size_t>(*disk));
      if (!Keep(pieces[static_cast<std::size_t>(*disk - 1)], read->hash)) return {};
    } else {
      const auto same = std::find_if(others.begin(), others.end(),
                                     [&](const OtherListedFile& other) { return other.name == read->name; });
      if (same == others.end()) {
        // Other names are kept once each, in the order first listed.
        others.push_back({read->name, read->hash});
      } else if (same->hash != read->hash) {
        return {};
      }
    }
  }
  // Both the whole file and at least one piece must be listed.
  if (whole.isEmpty() || pieces.empty()) return {};
  if (std::any_of(pieces.begin(), pieces.end(), [](const QString& hash) { return hash.isEmpty(); })) return {};
  return ChecksumList{std::move(pieces), std::move(whole), std::move(others)};
}

}  // namespace velto
