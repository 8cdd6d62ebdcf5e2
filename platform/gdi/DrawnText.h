#pragma once

#include <QString>

namespace velto {

// Text to draw or measure: the 8-bit texts of the drawing "A" calls are in
// the system's 8-bit encoding, UTF-8 here. A byte that does not start a valid
// UTF-8 sequence is taken as Latin-1, so a caller holding the single code 172
// still gets U+00AC (and, in a Symbol font, the arrow drawn for it). This is
// for showing text only; paths keep their bytes through ToAnsi/FromAnsi
// (platform/files/AnsiText.h).
// count is in characters, as the calls document it; decoding also stops at
// a NUL, so a byte count passed for a UTF-8 text cannot read past its end.
// count < 0 reads up to the NUL.
QString DecodeDrawnText(const char* text, int count);

}  // namespace velto
