#include "platform/files/AnsiText.h"

#include <cstring>

#include "common/Utf8Sequence.h"

namespace velto {

namespace {

// Bytes that start no valid UTF-8 sequence are kept as U+DC80 to U+DCFF:
// surrogates never come out of valid UTF-8, so the two cannot be confused.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

void AppendUtf8(QByteArray& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

QString Decode(const char* text, std::size_t length) {
  QString decoded;
  decoded.reserve(static_cast<qsizetype>(length));
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  std::size_t at = 0;
  while (at < length) {
    char32_t value = 0;
    const int sequence = bytes[at] < 0x80 ? 0 : Utf8Sequence(bytes + at, length - at, value);
    if (bytes[at] < 0x80) {
      decoded += QChar(static_cast<char16_t>(bytes[at]));
      at += 1;
    } else if (sequence == 0) {
      decoded += QChar(static_cast<char16_t>(kEscapeBase + bytes[at]));
      at += 1;
    } else {
      // Not QString::fromUcs4, which drops a U+FEFF at its start as a byte
      // order mark: a name's own character would be lost.
      if (QChar::requiresSurrogates(value)) {
        decoded += QChar(QChar::highSurrogate(value));
        decoded += QChar(QChar::lowSurrogate(value));
      } else {
        decoded += QChar(static_cast<char16_t>(value));
      }
      at += static_cast<std::size_t>(sequence);
    }
  }
  return decoded;
}

}  // namespace

QByteArray ToAnsi(const QString& text) {
  QByteArray encoded;
  encoded.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      AppendUtf8(encoded, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
      ++i;
    } else if (IsEscape(unit)) {
      encoded += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(encoded, 0xFFFD);  // half a pair has no bytes of its own
    } else {
      AppendUtf8(encoded, unit);
    }
  }
  return encoded;
}

QString FromAnsi(const char* text) { return text ? Decode(text, std::strlen(text)) : QString(); }

QString FromAnsi(const char* text, std::size_t capacity) {
  return text ? Decode(text, strnlen(text, capacity)) : QString();
}

}  // namespace velto
