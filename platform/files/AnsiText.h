#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace velto {

// Paths and other texts cross to the platform's 8-bit calls in the system
// code page, UTF-8 here. A Linux name need not be valid UTF-8 (a folder
// named with the single byte 0xAC), so the conversion gives back exactly
// the bytes it was given: a byte that starts no valid sequence becomes the
// unpaired surrogate U+DC00 + byte (0xAC is U+DCAC) and turns back into
// that byte. Such a name shows as a replacement mark, but it still opens.
// Drawn text has its own decoding (platform/gdi/DrawnText.h).
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const char* text);
// A text in a fixed buffer: up to its first NUL, or all `capacity` bytes when
// it holds none.
QString FromAnsi(const char* text, std::size_t capacity);

}  // namespace velto
