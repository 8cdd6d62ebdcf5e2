#pragma once

#include "cli/CommandLine.h"
#include "cli/StatusOutput.h"

namespace velto {

// The jobs of the command line, on the same engine as the window.
// Each returns the exit status: 0 done, 1 the job failed, and says the
// job's report on standard error once the job has ended.
int RunSplit(const Command& command, StatusOutput& output);
int RunJoin(const Command& command, StatusOutput& output);
int RunRepair(const Command& command, StatusOutput& output);
int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out);

}  // namespace velto
