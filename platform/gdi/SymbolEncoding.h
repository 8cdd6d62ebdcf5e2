#pragma once

#include <QString>

namespace velto {

// The Symbol encoding: what the 8-bit codes of a Symbol-charset font stand
// for. Letters become Greek (0x61 "a" is U+03B1), and the upper half holds
// arrows, relations and operators (0xAC is U+2190, the left arrow; 0xB9 is
// U+2260). Codes with no symbol of their own (0x7F to 0xA0, 0xF0, 0xFF)
// stay as they are. The platform's private-use form of a code, U+F020 to
// U+F0FF, maps as the code does.
char16_t SymbolToUnicode(char16_t code);
QString SymbolTextToUnicode(const QString& text);

}  // namespace velto
