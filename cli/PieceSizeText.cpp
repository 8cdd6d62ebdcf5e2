/*
 * Turns a typed piece size into bytes: fixed words and presets are matched case-insensitively
 * first, then decimal digits with at most one K, M or G suffix, and anything outside 1 to kLargest
 * is refused.
 */
#include "cli/PieceSizeText.h"


#include "engine/split/SplitFile.h"

namespace velto {

namespace {

constexpr std::int64_t kLargest = kLargestPieceSize;

// Case does not matter here; 0 marks a letter that is no suffix, which the caller refuses.
std::int64_t SuffixFactor(QChar c) {
  switch (c.toUpper().unicode()) {
    case u'K': return std::int64_t{1} << 10;
    case u'M': return std::int64_t{1} << 20;
    case u'G': return std::int64_t{1} << 30;
    default: return 0;
  }
}

}  // namespace

std::optional<std::int64_t> PieceSizeFromText(const QString& text) {
  const QString lower = text.toLower();
  if (lower == u"floppy") return kDefaultPieceSize;
  if (lower == u"cd") return 734003200;
  for (const SizePreset& preset : SizePresets()) {
    if (lower == QLatin1String(preset.word)) return preset.bytes;
  }

  // Digits by hand: no locale, no sign, no blanks; stop counting once the
  // value is out of range so that "99999999999999999999" cannot wrap.
  qsizetype i = 0;
  std::int64_t value = 0;
  for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
    value = value * 10 + (text.at(i).unicode() - u'0');
    // Checked after every digit, so an overlong run of digits is refused before it can grow
    // further.
    if (value > kLargest) return std::nullopt;
  }
  if (i == 0) return std::nullopt;
  if (i < text.size()) {
    const std::int64_t factor = SuffixFactor(text.at(i));
    // The suffix must be the last character: "64KB" and "64K1" are refused.
    if (factor == 0 || i + 1 != text.size()) return std::nullopt;
    // Dividing first keeps the multiplication in range: "2G" passes only if 2 is at most kLargest
    // divided by 2^30.
    if (value > kLargest / factor) return std::nullopt;
    value *= factor;
  }
  // Catches "0" and "0K".
  if (value < 1) return std::nullopt;
  return value;
}

}  // namespace velto
