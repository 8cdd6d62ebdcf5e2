#include "platform/files/MountTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace velto {

namespace {

bool IsOctal(char digit, char highest) { return digit >= '0' && digit <= highest; }

// The table writes space, tab, newline and backslash in a mount point as
// three octal digits after a backslash.
std::string Unescaped(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] == '\\' && field.size() - at > 3 && IsOctal(field[at + 1], '3') && IsOctal(field[at + 2], '7') &&
        IsOctal(field[at + 3], '7')) {
      out.push_back(static_cast<char>((field[at + 1] - '0') * 64 + (field[at + 2] - '0') * 8 + (field[at + 3] - '0')));
      at += 3;
    } else {
      out.push_back(field[at]);
    }
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

// Whether `mountPoint` is `path` or one of its folders.
bool Holds(const std::string& mountPoint, const std::string& path) {
  if (mountPoint == "/") return !path.empty() && path[0] == '/';
  return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
         (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

}  // namespace

std::optional<std::string> MountedTypeIn(std::string_view mountInfo, const std::string& path) {
  std::optional<std::string> type;
  std::size_t deepest = 0;
  std::size_t at = 0;
  while (at < mountInfo.size()) {
    const std::size_t end = std::min(mountInfo.find('\n', at), mountInfo.size());
    const std::vector<std::string_view> fields = Fields(mountInfo.substr(at, end - at));
    at = end + 1;
    // id parent major:minor root mount-point options [optional...] - type source super-options
    std::size_t separator = 6;
    while (separator < fields.size() && fields[separator] != "-") ++separator;
    if (fields.size() < 5 || separator + 1 >= fields.size()) continue;
    const std::string mountPoint = Unescaped(fields[4]);
    // A later mount on the same point hides the earlier one, so ties go to the later line.
    if (Holds(mountPoint, path) && mountPoint.size() >= deepest) {
      deepest = mountPoint.size();
      type = std::string(fields[separator + 1]);
    }
  }
  return type;
}

std::optional<std::string> MountedTypeAt(const std::string& path) {
  std::ifstream table("/proc/self/mountinfo");
  if (!table) return std::nullopt;
  std::ostringstream text;
  text << table.rdbuf();
  if (table.bad()) return std::nullopt;
  return MountedTypeIn(text.str(), path);
}

bool IsFatType(std::string_view type) {
  for (std::string_view prefix : {"fuseblk.", "fuse."}) {
    if (type.substr(0, prefix.size()) == prefix) {
      type.remove_prefix(prefix.size());
      break;
    }
  }
  return type == "vfat" || type == "msdos" || type == "fat" || type == "umsdos" || type == "fusefat";
}

}  // namespace velto
