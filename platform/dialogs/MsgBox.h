#pragma once

#include <QString>
#include <functional>

// Message boxes with an OK button and an information or exclamation icon.
// Every box goes through one replaceable handler, so tests can record the
// boxes instead of blocking on them.

enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbExclamation = 48,
  vbInformation = 64,
};

// Shows a box and returns when it is closed. An empty title shows the
// application title.
void MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// Receives the prompt, the style and the title already resolved.
using MsgBoxHandler = std::function<void(const QString& prompt, int style, const QString& title)>;

// Installs a handler (an empty one restores the real boxes) and returns the
// one it replaces.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);
