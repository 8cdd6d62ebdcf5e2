#pragma once

namespace velto {

// Runs the program as a command ("velto-splitter split FILE", ...) and
// returns its exit status: 0 done, 1 the job failed, 2 a usage error. It
// makes no GUI application object, so it needs no display.
int RunCommandLine(int argc, char** argv);

}  // namespace velto
