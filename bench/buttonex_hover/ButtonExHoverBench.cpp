// buttonex_hover_bench [--literal-poll]: one run-time button in a window at
// (100, 100) for run.sh to rest the pointer on, under a real X server.
// Prints "READY X Y" with the button's centre on the screen, then "ENTER"
// and "EXIT" as the button raises MouseEnter and MouseExit. Runs until it
// is killed.
//
// --literal-poll adds what a hover timer that really polls every
// millisecond would cost: a 1 ms timer making the same cursor query, for
// comparison with the button's own pace.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "buttonex/ButtonEx.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/CursorPosition.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool literalPoll = argc > 1 && std::strcmp(argv[1], "--literal-poll") == 0;

  QWidget window;
  window.setWindowTitle(QStringLiteral("ButtonEx hover bench"));
  window.setGeometry(100, 100, 300, 120);
  AmbientProperties ambient;
  ambient.SetUserMode(true);
  auto* button = new ButtonEx(&window);
  button->SetAmbient(&ambient);
  button->InitProperties();
  button->SetCaption(QStringLiteral("&Split"));
  button->move(40, 40);
  QObject::connect(button, &ButtonEx::MouseEnter, [] {
    std::puts("ENTER");
    std::fflush(stdout);
  });
  QObject::connect(button, &ButtonEx::MouseExit, [] {
    std::puts("EXIT");
    std::fflush(stdout);
  });
  window.show();

  QTimer literal;
  literal.setTimerType(Qt::PreciseTimer);
  literal.setInterval(1);
  QObject::connect(&literal, &QTimer::timeout, button, [button] {
    POINTAPI cursor;
    GetCursorPos(&cursor);
    ScreenToClient(button, &cursor);
  });
  if (literalPoll) literal.start();

  // Report once the window is on screen, where the centre is known.
  QTimer::singleShot(300, button, [button] {
    const QPoint centre = button->mapToGlobal(button->rect().center());
    std::printf("READY %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
  });
  return app.exec();
}
