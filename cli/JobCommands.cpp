#include "cli/JobCommands.h"

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"
#include "cli/RecoveryReport.h"
#include "cli/VerifyReport.h"
#include "engine/SplitModule.h"
#include "engine/recovery/RepairPieces.h"

namespace velto {

// The engine takes paths as a shell gives them: it reads "/" as "\", and a
// bare name as one in the current directory. Ctrl+C, SIGTERM or SIGHUP
// during a job is the window's Cancel; once it has cleaned up, the program
// ends by that signal.

int RunSplit(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  CliObserver observer(output, interrupt.Interrupted());
  const QString result = SplitFile(command.path, command.pieceSize, observer, command.recoveryCount);
  output.EndProgress();
  interrupt.EndAsSignalled();
  return result == u"True" ? 0 : 1;
}

int RunJoin(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  CliObserver observer(output, interrupt.Interrupted());
  const bool joined = JoinFile(command.path, observer);
  output.EndProgress();
  interrupt.EndAsSignalled();
  return joined ? 0 : 1;
}

int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out) {
  InterruptGuard interrupt(output.Terminal());
  VerifyResult result;
  {
    CliObserver observer(output, interrupt.Interrupted());
    result = VerifyPieces(command.path, &observer);
    output.EndProgress();
  }
  // What was checked before the stop is still reported.
  const int status = ReportVerify(command.path, result, output, out);
  ReportRecovery(command.path, result, output);
  interrupt.EndAsSignalled();
  return status;
}

}  // namespace velto

namespace velto {

int RunRepair(const Command& command, StatusOutput& output) {
  // Rebuilding writes new files only once they are whole; a signal before
  // that leaves nothing new.
  InterruptGuard interrupt(output.Terminal());
  const bool sound = RepairPieces(command.path);
  interrupt.EndAsSignalled();
  return sound ? 0 : 1;
}

}  // namespace velto
