#include "platform/gdi/DrawnText.h"

namespace velto {

namespace {

// The length of the valid UTF-8 sequence at text (1 to 4), or 0; value gets
// its code point.
int Utf8Sequence(const unsigned char* text, char32_t& value) {
  const unsigned char lead = text[0];
  int length = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1Fu;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0Fu;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07u;
    minimum = 0x10000;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if ((text[i] & 0xC0u) != 0x80u) return 0;  // also stops at the NUL
    value = (value << 6) | (text[i] & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString DecodeDrawnText(const char* text, int count) {
  QString decoded;
  if (text == nullptr) return decoded;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (int taken = 0; (count < 0 || taken < count) && *bytes != 0; ++taken) {
    char32_t value = 0;
    const int length = *bytes < 0x80 ? 0 : Utf8Sequence(bytes, value);
    if (length == 0) {
      decoded += QChar(static_cast<char16_t>(*bytes));
      bytes += 1;
    } else {
      decoded += QString::fromUcs4(&value, 1);
      bytes += length;
    }
  }
  return decoded;
}

}  // namespace velto
