#pragma once

#include <QString>

namespace velto {

// What the program does with its arguments, decided before any application
// object exists: a GUI one aborts the process when there is no display.

enum class LaunchKind {
  Window,     // the main window, with `file` in its name box when given
  Command,    // a command for the shell (or a usage error): RunCommandLine
  NoDisplay,  // the window was asked for, but there is nothing to show it on
};

struct Launch {
  LaunchKind kind = LaunchKind::Window;
  QString file;
};

// No arguments, or one that names an existing file and nothing else (the
// desktop's "Open With" passes the file so), open the window; anything
// else is a command.
Launch ChooseLaunch(int argc, char** argv);

// Says on standard error that no window can be opened, and returns the exit
// status of a usage error.
int RefuseWithoutDisplay();

}  // namespace velto
