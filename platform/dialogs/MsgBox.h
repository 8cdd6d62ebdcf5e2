#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velto {

// Message boxes with an OK button and an information or exclamation icon.
// Every box goes through one replaceable handler, so tests can record the
// boxes instead of blocking on them. Boxes are the window's: call them from
// the GUI thread (a job on a thread of its own returns a report, which the
// window shows once the job has ended).

enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbExclamation = 48,
  vbInformation = 64,
};

// Shows a box and returns when it is closed. An empty title shows the
// application title.
void MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// The same box with one more button, `offer` ("&Open Folder"), after OK,
// which stays the default for Enter and Esc. True when the offer was chosen.
// Call it from the GUI thread. A handler that is installed takes the box as
// any other, and the offer is not taken.
bool MsgBoxWithOffer(const QString& prompt, int style, const QString& offer, const QString& title = {});

// Every real box opens centred on `owner` (the program's main window) while
// it shows, under any window system: the box is its transient child. Until
// then, or with none, a box opens over the active window. Call it from the
// GUI thread; the box forgets an owner that is destroyed.
void SetMsgBoxOwner(QWidget* owner);

// Receives the prompt, the style and the title already resolved.
using MsgBoxHandler = std::function<void(const QString& prompt, int style, const QString& title)>;

// Installs a handler (an empty one restores the real boxes) and returns the
// one it replaces.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace velto
