#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace velto {

// What can be told of the pieces a checksum list names before reading them:
// whether each is there and whether its length fits a split. A split makes
// every piece but the last the same length, and the last 1 byte to that
// length.

enum class DiskStatus { Ok, Missing, WrongSize, Damaged, Unreadable, Unchecked };

// "OK", "MISSING", "WRONG SIZE", "DAMAGED", "UNREADABLE", "UNCHECKED".
QString DiskStatusName(DiskStatus status);

struct ListedPiece {
  QString path;                         // placeholder + " Disk " + k
  std::optional<std::int64_t> length;   // nothing when missing
  DiskStatus status = DiskStatus::Ok;   // Ok, Missing or WrongSize
};

// Pieces 1 to `count` of the placeholder. The piece length is the one most of
// pieces 1 to count - 1 share (on a tie, the earliest), so that one short
// first disk is blamed itself rather than every disk after it.
std::vector<ListedPiece> SurveyListedPieces(const QString& placeholderPath, int count);

}  // namespace velto
