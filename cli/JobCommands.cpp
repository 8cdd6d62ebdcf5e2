#include "cli/JobCommands.h"

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"
#include "cli/VerifyReport.h"
#include "engine/JoinTarget.h"
#include "engine/SplitMarker.h"
#include "engine/SplitModule.h"

namespace velto {

// The engine takes paths as a shell gives them: it reads "/" as "\", and a
// bare name as one in the current directory. Ctrl+C, SIGTERM or SIGHUP
// during a job is the window's Cancel; once it has cleaned up, the program
// ends by that signal.

int RunSplit(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  CliObserver observer(output, interrupt.Interrupted());
  const QString result = SplitFile(command.path, command.pieceSize, observer);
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
  // The same forms as a join: a piece or the pieces' folder name the set; a
  // missing placeholder is no matter, nothing is written.
  const JoinTarget target = ResolveJoinTarget(command.path);
  if (!target.refusal.empty()) {
    output.Message(FailureParagraph(target.refusal));
    return 1;
  }
  // Pieces of a split that did not finish are no set to check.
  if (SplitUnfinished(target.placeholder)) {
    output.Message(UnfinishedSplitText(target.placeholder));
    return 1;
  }
  InterruptGuard interrupt(output.Terminal());
  VerifyResult result;
  {
    CliObserver observer(output, interrupt.Interrupted());
    result = VerifyPieces(target.placeholder, &observer);
    output.EndProgress();
  }
  // What was checked before the stop is still reported.
  const int status = ReportVerify(target.placeholder, result, output, out);
  interrupt.EndAsSignalled();
  return status;
}

}  // namespace velto
