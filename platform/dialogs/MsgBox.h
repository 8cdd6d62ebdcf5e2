#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velto {

// Message boxes with an OK button and an information or exclamation icon.
// Every box goes through one replaceable handler, so tests can record the
// boxes instead of blocking on them.
//
// MsgBox may be called from any thread. A handler set for the calling thread
// (ThreadMsgBoxHandler) takes the box there. Otherwise, in a program with a
// GUI, a call from another thread is carried to the GUI thread and waits
// there for the box to close, so that boxes keep their order; without a GUI
// (a command line), the program-wide handler is called on the calling thread.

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

// While it lives, the boxes of the thread that made it go to `handler`
// instead: a worker thread collects its boxes for its window to show.
class ThreadMsgBoxHandler {
 public:
  explicit ThreadMsgBoxHandler(MsgBoxHandler handler);
  ~ThreadMsgBoxHandler();
  ThreadMsgBoxHandler(const ThreadMsgBoxHandler&) = delete;
  ThreadMsgBoxHandler& operator=(const ThreadMsgBoxHandler&) = delete;

 private:
  MsgBoxHandler previous_;
};

}  // namespace velto
