/*
 * Decodes one UTF-8 multi-byte sequence: the lead byte sets the length and first payload bits,
 * each continuation byte adds six more, and the result is refused if overlong, a surrogate or
 * above U+10FFFF.
 */
#include "common/Utf8Sequence.h"

namespace velto {

int Utf8Sequence(const unsigned char* text, std::size_t left, char32_t& value) {
  const unsigned char lead = text[0];
  int length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only start overlong two-byte forms.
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
  if (static_cast<std::size_t>(length) > left) return 0;
  for (int i = 1; i < length; ++i) {
    if ((text[i] & 0xC0u) != 0x80u) return 0;
    value = (value << 6) | (text[i] & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace velto
