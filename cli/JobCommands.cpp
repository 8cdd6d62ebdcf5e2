#include "cli/JobCommands.h"

#include <optional>

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"
#include "cli/RecoveryReport.h"
#include "cli/VerifyReport.h"
#include "engine/EqualParts.h"
#include "engine/FailureText.h"
#include "engine/SetToCheck.h"
#include "engine/SplitModule.h"
#include "engine/recovery/RepairPieces.h"
#include "platform/files/NamedFiles.h"

namespace velto {

// The engine takes paths as a shell gives them: it reads "/" as "\", and a
// bare name as one in the current directory. Ctrl+C, SIGTERM or SIGHUP
// during a job is the window's Cancel; once it has cleaned up, the program
// ends by that signal.

namespace {

// The piece size for --parts N, from the file's length; nothing after the
// reason was said.
std::optional<std::int64_t> PieceSizeOf(const Command& command, StatusOutput& output) {
  if (!command.parts) return command.pieceSize;
  const std::optional<std::int64_t> length = FileLength(QString(command.path).replace(u'/', u'\\'));
  if (!length) {
    output.Message(FailureParagraph(FailureOf(command.path, FailedJob::Split)));
    return std::nullopt;
  }
  const std::optional<std::int64_t> size = EqualPartSize(*length, *command.parts);
  if (!size) {
    output.Message(QCoreApplication::translate("velto::JobCommands",
                                               "%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing "
                                               "was written.")
                       .arg(DisplayName(command.path))
                       .arg(*length)
                       .arg(*command.parts));
  }
  return size;
}

}  // namespace

int RunSplit(const Command& command, StatusOutput& output) {
  const std::optional<std::int64_t> pieceSize = PieceSizeOf(command, output);
  if (!pieceSize) return 1;
  InterruptGuard interrupt(output.Terminal());
  SplitOptions options;
  options.recoveryCount = command.recoveryCount;
  options.replaceEarlierSet = command.replaceEarlierSet;
  options.outputFolder = command.outputFolder;
  options.noRoomAdvice = QCoreApplication::translate(
      "velto::JobCommands", "Free some space, or split again with --replace to delete the earlier pieces first.");
  options.noFolderAdvice = QCoreApplication::translate(
      "velto::JobCommands", "Choose another folder for the pieces with --output DIR.");
  QString result;
  {
    // The length tells the split's two readings apart, if it reads twice.
    CliObserver observer(output, interrupt.Interrupted(), FileLength(command.path).value_or(0));
    result = SplitFile(command.path, *pieceSize, observer, options);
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
  const SetToCheck set = ResolveSetToCheck(path);
  if (!set.refusal.isEmpty()) {
    output.Message(set.refusal);
    return std::nullopt;
  }
  return set.placeholder;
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
