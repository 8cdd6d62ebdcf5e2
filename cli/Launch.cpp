#include "cli/Launch.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "cli/CommandLine.h"
#include "cli/StatusOutput.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// Qt finds an X server, a Wayland compositor or a platform chosen by name
// (offscreen, say) only through these.
bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A lone argument is a file to open only when it cannot be read as a
// command: not a command's name, not an option, and an existing file (a
// folder or a missing name stays a usage error).
bool IsFileToOpen(const QString& argument) {
  return !argument.startsWith(u'-') && !IsCommandName(argument) && OrdinaryFileExists(argument);
}

}  // namespace

Launch ChooseLaunch(int argc, char** argv) {
  Launch launch;
  if (argc == 2) {
    // Decoded as every path is, so the name keeps its bytes.
    launch.file = FromAnsi(argv[1]);
    if (!IsFileToOpen(launch.file)) return {LaunchKind::Command, {}};
  } else if (argc > 2) {
    return {LaunchKind::Command, {}};
  }
  if (!DisplayNamed()) launch.kind = LaunchKind::NoDisplay;
  return launch;
}

int RefuseWithoutDisplay() {
  StatusOutput::StandardError().Message(QCoreApplication::translate(
      "velto::Launch", "cannot open a window: no display. Use split, join or verify from a shell; see --help."));
  return 2;
}

}  // namespace velto
