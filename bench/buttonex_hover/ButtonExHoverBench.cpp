// buttonex_hover_bench [--literal-poll | --calculator]: one run-time button
// in a window at (100, 100) for run.sh to rest the pointer on, under a real
// X server. Prints "READY X Y" with the button's centre on the screen, then
// "ENTER" and "EXIT" as the button raises MouseEnter and MouseExit. Runs
// until it is killed.
//
// --literal-poll adds what a hover timer that really polls every
// millisecond would cost: a 1 ms timer making the same cursor query, for
// comparison with the button's own pace.
//
// --calculator shows the calculator window instead, and READY gives the
// centre of its "=" button: a click there hides the calculator under the
// resting pointer. Prints "HIDDEN" once it is hidden.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "buttonex/ButtonEx.h"
#include "calculator/Calculator.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/CursorPosition.h"

namespace velto {

namespace {

void Report(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

// The calculator as the main window shows it, for the pointer to rest where
// its "=" button was after the click that hides it.
int RunCalculator(QApplication& app) {
  QWidget window;
  window.setGeometry(100, 100, 300, 120);
  auto* sizeBox = new QLineEdit(QStringLiteral("1457644"), &window);
  Calculator calculator(&window);
  calculator.SetSizeBox(sizeBox);
  window.show();
  calculator.move(450, 100);
  calculator.show();
  ButtonEx* equals = calculator.Operator[4];
  QObject::connect(equals, &ButtonEx::MouseEnter, [] { Report("ENTER"); });
  QObject::connect(equals, &ButtonEx::MouseExit, [] { Report("EXIT"); });
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (calculator.isVisible()) return;
    Report("HIDDEN");
    watch.stop();
  });
  watch.start();
  QTimer::singleShot(300, equals, [equals] {
    const QPoint centre = equals->mapToGlobal(equals->rect().center());
    std::printf("READY %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
  });
  return app.exec();
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool literalPoll = argc > 1 && std::strcmp(argv[1], "--literal-poll") == 0;
  if (argc > 1 && std::strcmp(argv[1], "--calculator") == 0) return RunCalculator(app);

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
