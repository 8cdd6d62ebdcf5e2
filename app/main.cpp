#include <QApplication>
#include <memory>

#include "app/ClassicLook.h"
#include "app/frmMain.h"
#include "cli/RunCommandLine.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/gdi/WindowFonts.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

int main(int argc, char** argv) {
  // Any argument is a command for the shell, which must not need a display.
  if (argc > 1) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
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
  // Every box opens centred on the main window, whatever window system
  // places it.
  SetMsgBoxOwner(mainWindow.get());
  mainWindow->show();
  return app.exec();
}
