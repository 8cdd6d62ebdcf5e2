/*
 * Turns drawn 8-bit text into a QString one character per step, stopping after count characters or
 * at a NUL.
 */
#include "platform/gdi/DrawnText.h"

#include <cstdint>

#include "common/Utf8Sequence.h"

namespace velto {

QString DecodeDrawnText(const char* text, int count) {
  QString decoded;
  if (text == nullptr) return decoded;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (int taken = 0; (count < 0 || taken < count) && *bytes != 0; ++taken) {
    char32_t value = 0;
    // Bytes below 0x80 skip the UTF-8 check; a length of 0 means no valid sequence, so the byte is
    // kept as Latin-1.
    const int length = *bytes < 0x80 ? 0 : Utf8Sequence(bytes, SIZE_MAX, value);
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
