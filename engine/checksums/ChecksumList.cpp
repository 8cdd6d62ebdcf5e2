#include "engine/checksums/ChecksumList.h"

#include "engine/PieceLayout.h"
#include "platform/files/AnsiText.h"

namespace velto {

namespace {

constexpr qsizetype kHashDigits = 64;

// sha256sum writes a name holding "\", LF or CR escaped, and marks the line
// with a leading "\": "x<LF>y" is written "\<hash>  x\ny".
struct LineShape {
  QByteArray prefix;  // "" or "\"
  QByteArray name;
};

LineShape ShapeOf(const QString& name) {
  const QByteArray raw = ToAnsi(name);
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

QByteArray LineOf(const QString& hash, const QString& name) {
  const LineShape shape = ShapeOf(name);
  return shape.prefix + hash.toLatin1() + "  " + shape.name + '\n';
}

bool IsLowerHex(QByteArrayView digits) {
  if (digits.size() != kHashDigits) return false;
  for (const char c : digits) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The hash of `line` when it is "<prefix><hash>  <name>" for this name.
std::optional<QString> HashOfLine(QByteArrayView line, const QString& name) {
  const LineShape shape = ShapeOf(name);
  if (line.size() != shape.prefix.size() + kHashDigits + 2 + shape.name.size()) return {};
  if (!line.startsWith(shape.prefix)) return {};
  const QByteArrayView digits = line.sliced(shape.prefix.size(), kHashDigits);
  const QByteArrayView rest = line.sliced(shape.prefix.size() + kHashDigits);
  if (!IsLowerHex(digits) || rest.first(2) != "  " || rest.sliced(2) != shape.name) return {};
  return QString::fromLatin1(digits);
}

}  // namespace

QByteArray ChecksumListText(const ChecksumList& list, const QString& placeholderName) {
  QByteArray text;
  for (std::size_t k = 1; k <= list.pieceHashes.size(); ++k) {
    text += LineOf(list.pieceHashes[k - 1], PiecePath(placeholderName, static_cast<int>(k)));
  }
  text += LineOf(list.wholeHash, placeholderName);
  return text;
}

std::optional<ChecksumList> ParseChecksumList(const QByteArray& text, const QString& placeholderName) {
  if (placeholderName.isEmpty() || !text.endsWith('\n')) return {};
  std::vector<QByteArrayView> lines;
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype end = text.indexOf('\n', start);
    lines.push_back(QByteArrayView(text).sliced(start, end - start));
    start = end + 1;
  }
  // At least one piece and the whole file.
  const qsizetype pieces = static_cast<qsizetype>(lines.size()) - 1;
  if (pieces < 1 || pieces > kMostListedPieces) return {};
  ChecksumList list;
  list.pieceHashes.reserve(static_cast<std::size_t>(pieces));
  for (qsizetype k = 1; k <= pieces; ++k) {
    auto hash = HashOfLine(lines[static_cast<std::size_t>(k - 1)], PiecePath(placeholderName, static_cast<int>(k)));
    if (!hash) return {};
    list.pieceHashes.push_back(*hash);
  }
  auto whole = HashOfLine(lines.back(), placeholderName);
  if (!whole) return {};
  list.wholeHash = *whole;
  return list;
}

}  // namespace velto
