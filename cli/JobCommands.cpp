#include "cli/JobCommands.h"

#include <optional>

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"
#include "cli/RecoveryReport.h"
#include "cli/VerifyReport.h"
#include "engine/join/JoinTarget.h"
#include "engine/SplitMarker.h"
#include "engine/SplitModule.h"
#include "engine/split/SwapJournal.h"
#include "engine/recovery/RepairPieces.h"
#include "platform/files/NamedFiles.h"

namespace velto {

// The engine takes paths as a shell gives them: it reads "/" as "\", and a
// bare name as one in the current directory. Ctrl+C, SIGTERM or SIGHUP
// during a job is the window's Cancel; once it has cleaned up, the program
// ends by that signal.

int RunSplit(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  SplitOptions options;
  options.recoveryCount = command.recoveryCount;
  options.replaceEarlierSet = command.replaceEarlierSet;
  options.noRoomAdvice = QCoreApplication::translate(
      "velto::JobCommands", "Free some space, or split again with --replace to delete the earlier pieces first.");
  QString result;
  {
    // The length tells the split's two readings apart, if it reads twice.
    CliObserver observer(output, interrupt.Interrupted(), FileLength(command.path).value_or(0));
    result = SplitFile(command.path, command.pieceSize, observer, options);
  }
  output.EndProgress();
  interrupt.EndAsSignalled();
  return result == u"True" ? 0 : 1;
}

int RunJoin(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  bool joined = false;
  {
    CliObserver observer(output, interrupt.Interrupted());
    joined = JoinFile(command.path, observer);
  }
  output.EndProgress();
  interrupt.EndAsSignalled();
  return joined ? 0 : 1;
}

namespace {

// A piece or the pieces' folder name the set, as for a join; nothing is
// written on a set whose split did not finish. The placeholder, or nothing
// after the refusal was said.
std::optional<QString> SetToRead(const QString& path, StatusOutput& output) {
  const JoinTarget target = ResolveJoinTarget(path);
  if (!target.refusal.empty()) {
    output.Message(FailureParagraph(target.refusal));
    return std::nullopt;
  }
  if (const Failure failure = FinishSetSwap(target.placeholder); !failure.empty()) {
    output.Message(FailureParagraph(failure));
    return std::nullopt;
  }
  if (SplitUnfinished(target.placeholder)) {
    output.Message(UnfinishedSplitText(target.placeholder));
    return std::nullopt;
  }
  return target.placeholder;
}

}  // namespace

int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out) {
  const std::optional<QString> placeholder = SetToRead(command.path, output);
  if (!placeholder) return 1;
  InterruptGuard interrupt(output.Terminal());
  VerifyResult result;
  {
    CliObserver observer(output, interrupt.Interrupted());
    result = VerifyPieces(*placeholder, &observer);
  }
  output.EndProgress();
  // What was checked before the stop is still reported.
  const int status = ReportVerify(*placeholder, result, output, out);
  ReportRecovery(*placeholder, result, output, interrupt.Interrupted());
  interrupt.EndAsSignalled();
  return status;
}

int RunRepair(const Command& command, StatusOutput& output) {
  const std::optional<QString> placeholder = SetToRead(command.path, output);
  if (!placeholder) return 1;
  // Rebuilding writes new files only once they are whole; a signal before
  // that leaves nothing new.
  InterruptGuard interrupt(output.Terminal());
  const bool sound = RepairPieces(*placeholder, &interrupt.Interrupted());
  interrupt.EndAsSignalled();
  return sound ? 0 : 1;
}

}  // namespace velto
