#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

// Texts cross to the platform's 8-bit calls in the system code page, which is
// UTF-8 on this system.
inline QByteArray ToAnsi(const QString& text) { return text.toUtf8(); }
inline QString FromAnsi(const char* text) { return QString::fromUtf8(text); }
// A text in a fixed buffer: up to its first NUL, or all `capacity` bytes when
// it holds none.
inline QString FromAnsi(const char* text, std::size_t capacity) {
  return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, capacity)));
}
