/*
 * Names each disk status in the user's language and surveys the pieces a list names. The survey
 * records each piece's path and length, then judges whether that length fits. It counts how many
 * of pieces 1 to count - 1 share each length, takes the most shared length as the piece length,
 * and measures every piece against it.
 */
#include "engine/checksums/ListedPieces.h"

#include <QCoreApplication>
#include <map>

#include "engine/base/PieceLayout.h"
#include "platform/files/NamedFiles.h"

namespace velto {

QString DiskStatusName(DiskStatus status) {
  // In capitals, as sha256sum says "FAILED"; in the user's language, as it does.
  const auto said = [](const char* name) { return QCoreApplication::translate("velto::ListedPieces", name); };
  switch (status) {
    case DiskStatus::Ok: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "OK"));
    case DiskStatus::Missing: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "MISSING"));
    case DiskStatus::WrongSize: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "WRONG SIZE"));
    case DiskStatus::Damaged: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "DAMAGED"));
    case DiskStatus::Unreadable: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "UNREADABLE"));
    case DiskStatus::Unchecked: return said(QT_TRANSLATE_NOOP("velto::ListedPieces", "UNCHECKED"));
  }
  return {};
}

std::vector<ListedPiece> SurveyListedPieces(const QString& placeholderPath, int count) {
  std::vector<ListedPiece> pieces;
  // A count of 0 or less reserves nothing and skips every loop, so the result is empty.
  pieces.reserve(static_cast<std::size_t>(std::max(count, 0)));
  std::map<std::int64_t, int> sharing;
  for (int k = 1; k <= count; ++k) {
    ListedPiece piece;
    piece.path = PiecePath(placeholderPath, k);
    // Only a regular file is a piece: a folder of that name is missing.
    if (OrdinaryFileExists(piece.path)) piece.length = FileLength(piece.path);
    if (!piece.length) piece.status = DiskStatus::Missing;
    // The last piece stays out of the vote because it may be shorter.
    if (piece.length && k < count) ++sharing[*piece.length];
    pieces.push_back(std::move(piece));
  }
  std::optional<std::int64_t> pieceLength;
  int most = 0;
  // The strict comparison keeps the earliest length on a tie: with lengths 100, 90, 100, 90 and a
  // last piece, the piece length is 100.
  for (int k = 1; k < count; ++k) {
    const auto& length = pieces[static_cast<std::size_t>(k - 1)].length;
    if (length && sharing[*length] > most) {
      most = sharing[*length];
      pieceLength = *length;
    }
  }
  for (int k = 1; k <= count; ++k) {
    ListedPiece& piece = pieces[static_cast<std::size_t>(k - 1)];
    if (!piece.length) continue;
    const std::int64_t length = *piece.length;
    // Example with count 4 and lengths 50, 100, 100, 70: the piece length is 100, so disk 1 is
    // WrongSize and disk 4 fits because 70 ≤ 100. With count 1 there is no vote, and any nonzero
    // length fits.
    const bool fits = k < count ? length >= 1 && length == pieceLength
                                : length >= 1 && (!pieceLength || length <= *pieceLength);
    if (!fits) piece.status = DiskStatus::WrongSize;
  }
  return pieces;
}

}  // namespace velto
