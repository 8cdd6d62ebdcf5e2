#include "engine/split/EqualParts.h"

namespace velto {

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

std::optional<std::int64_t> EqualPartSize(std::int64_t length, std::int64_t parts) {
  if (parts < 1 || length < parts) return std::nullopt;
  // The smallest size that needs no more than `parts` pieces gives the most
  // pieces any size can; fewer means the count cannot be had.
  const std::int64_t size = CeilDiv(length, parts);
  if (CeilDiv(length, size) != parts) return std::nullopt;
  return size;
}

}  // namespace velto
