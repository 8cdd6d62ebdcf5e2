#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "app/ClassicLook.h"
#include "app/frmMain.h"
#include "cli/Launch.h"
#include "cli/RunCommandLine.h"
#include "common/Translations.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/gdi/WindowFonts.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

int main(int argc, char** argv) {
  // A command for the shell must not need a display; the window must not
  // abort without one.
  const Launch launch = ChooseLaunch(argc, argv);
  switch (launch.kind) {
    case LaunchKind::Command: return RunCommandLine(argc, argv);
    case LaunchKind::NoDisplay: return RefuseWithoutDisplay();
    case LaunchKind::Window: break;
  }

  QApplication app(argc, argv);
  InstallTranslations();
  LoadWindowFonts();
  ApplyClassicLook(app);
  // The windows' stored settings are built in; if they cannot be read, say
  // so rather than start with blank buttons.
  std::unique_ptr<frmMain> mainWindow;
  try {
    mainWindow = std::make_unique<frmMain>();
  } catch (const ToolkitError& error) {
    MsgBox(error.Message(), vbExclamation);
    return 1;
  }
  if (!launch.file.isEmpty()) mainWindow->txtFileName->setText(launch.file);
  // Every box opens centred on the main window, whatever window system
  // places it.
  SetMsgBoxOwner(mainWindow.get());
  mainWindow->show();
  return app.exec();
}
