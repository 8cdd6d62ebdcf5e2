#pragma once

#include <QByteArray>
#include <QString>

// Texts cross to the platform's 8-bit calls in the system code page, which is
// UTF-8 on this system.
inline QByteArray ToAnsi(const QString& text) { return text.toUtf8(); }
inline QString FromAnsi(const char* text) { return QString::fromUtf8(text); }
