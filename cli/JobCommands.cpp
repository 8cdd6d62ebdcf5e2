#include "cli/JobCommands.h"

#include <optional>

#include "cli/CliObserver.h"
#include "cli/InterruptGuard.h"
#include "cli/ShellMessage.h"
#include "cli/VerifyReport.h"
#include "engine/check/SetVerification.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/check/RepairPieces.h"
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
  SplitReport report;
  {
    // The length tells the split's two readings apart, if it reads twice.
    CliObserver observer(output, interrupt.Interrupted(), FileLength(command.path).value_or(0));
    report = SplitFile(command.path, *pieceSize, observer, options);
  }
  output.EndProgress();
  SayReport(report, output);
  interrupt.EndAsSignalled();
  return report.result == u"True" ? 0 : 1;
}

int RunJoin(const Command& command, StatusOutput& output) {
  InterruptGuard interrupt(output.Terminal());
  JoinReport report;
  {
    CliObserver observer(output, interrupt.Interrupted());
    report = JoinFile(command.path, observer);
  }
  output.EndProgress();
  SayReport(report, output);
  interrupt.EndAsSignalled();
  return report.joined ? 0 : 1;
}

int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out) {
  InterruptGuard interrupt(output.Terminal());
  SetVerification verification;
  {
    CliObserver observer(output, interrupt.Interrupted());
    verification = VerifySet(command.path, observer);
  }
  output.EndProgress();
  if (!verification.refusal.isEmpty()) {
    output.Message(verification.refusal);
    interrupt.EndAsSignalled();
    return 1;
  }
  // What was checked before the stop is still reported.
  const int status = ReportVerify(verification.placeholder, verification.result, output, out);
  if (const QString text = verification.recovery.Text(); !text.isEmpty()) output.Message(text);
  interrupt.EndAsSignalled();
  return status;
}

int RunRepair(const Command& command, StatusOutput& output) {
  // Rebuilding writes new files only once they are whole; a signal before
  // that leaves nothing new.
  InterruptGuard interrupt(output.Terminal());
  const RepairReport report = RepairSet(command.path, &interrupt.Interrupted());
  SayReport(report, output);
  interrupt.EndAsSignalled();
  return report.sound ? 0 : 1;
}

}  // namespace velto
