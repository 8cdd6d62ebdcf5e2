#pragma once

#include "cli/CommandLine.h"
#include "cli/StatusOutput.h"

namespace velto {

// The jobs of the command line, on the same engine as the window.
// Each returns the exit status: 0 done, 1 the job failed. The engine's
// message boxes must already go to the output (RunCommandLine sees to it).
int RunSplit(const Command& command, StatusOutput& output);
int RunJoin(const Command& command, StatusOutput& output);
int RunRepair(const Command& command, StatusOutput& output);
int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out);

}  // namespace velto
