#include <QApplication>
#include <QLineEdit>

#include "app/ClassicLook.h"
#include "app/frmMain.h"
#include "platform/gdi/WindowFonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LoadWindowFonts();
  ApplyClassicLook(app);
  frmMain mainWindow;
  mainWindow.show();
  mainWindow.txtFileLength->setFocus();
  return app.exec();
}
