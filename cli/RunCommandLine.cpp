#include "cli/RunCommandLine.h"

#include <QCoreApplication>
#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/HelpText.h"
#include "cli/JobCommands.h"
#include "cli/StatusOutput.h"
#include "common/Translations.h"
#include "platform/files/AnsiText.h"

namespace velto {

namespace {

constexpr int kJobFailed = 1;
constexpr int kUsageError = 2;

void WriteStandardOutput(const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

// "velto-splitter --help | head -1" may close the pipe early; any other
// failure to write is the user's to know.
int FlushStandardOutput(StatusOutput& errors, int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    errors.Message(QCoreApplication::translate("velto::RunCommandLine", "write error on standard output"));
    return kJobFailed;
  }
  return status;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  // Core only: the engine's threads and events need an application object,
  // the command line needs no display.
  QCoreApplication application(argc, argv);
  InstallTranslations();
  StatusOutput& errors = StatusOutput::StandardError();

  // Decoded as paths are, so a file name that is not valid UTF-8 reaches the
  // engine with its bytes (Qt's own arguments() would replace them).
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << FromAnsi(argv[i]);
  const ParsedCommand parsed = ParseCommandLine(arguments);
  if (!parsed.command) {
    errors.Message(parsed.usageError);
    errors.Plain(
        QCoreApplication::translate("velto::RunCommandLine", "Try 'velto-splitter --help' for more information."));
    return kUsageError;
  }

  const Command& command = *parsed.command;
  int status = 0;
  switch (command.kind) {
    case CommandKind::Help:
      WriteStandardOutput(HelpText().toLocal8Bit());
      break;
    case CommandKind::Version:
      WriteStandardOutput(VersionText().toLocal8Bit());
      break;
    case CommandKind::Split:
      status = RunSplit(command, errors);
      break;
    case CommandKind::Join:
      status = RunJoin(command, errors);
      break;
    case CommandKind::Verify:
      status = RunVerify(command, errors, WriteStandardOutput);
      break;
    case CommandKind::Repair:
      status = RunRepair(command, errors);
      break;
  }
  return FlushStandardOutput(errors, status);
}

}  // namespace velto
