/*
 * Fixture window shared by the input tests. It builds a shown 300 x 200 window with one button at
 * (20, 30) and a separate focus holder, and connects a logger to every ButtonEx signal. It points
 * the button's request log at its own vector and answers the hover timer's cursor query from the
 * pointer field. The loggers are connected before any test's handler, so the logs show arguments
 * as raised. The logs are reset only after the window is shown and active, so each test starts
 * with empty logs and the pointer outside the button.
 */
#pragma once

#include <QApplication>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <ostream>
#include <vector>

#include "ButtonExProbe.h"
#include "buttonex/ButtonEx.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/CursorPosition.h"

// Readable failures: texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace velto {

// A shown window holding one button at run time with its default settings.
// It logs the events the button raises, in order, as texts such as
// "MouseDown 1 0 150 150", logs the states the input handling asks
// DrawButton for, and places the pointer for the hover timer's cursor query.
class InputHost : public QWidget {
 public:
  // Passing false leaves the button without AmbientProperties; the requests test expects such a
  // button to behave as in a designer.
  explicit InputHost(bool withAmbient = true) {
    resize(300, 200);
    // Takes the focus when the window opens, so the button gains it only
    // when a test gives it.
    focusHolder = new QWidget(this);
    focusHolder->setGeometry(200, 150, 20, 20);
    focusHolder->setFocusPolicy(Qt::StrongFocus);
    button = new ButtonExProbe(this);
    if (withAmbient) button->SetAmbient(&ambient);
    // Default settings come from InitProperties; the tests expect drop mode 0, Value 1 and Style 0
    // afterwards.
    button->InitProperties();
    button->move(20, 30);
    Connect();
    // Replaces the process-wide cursor position source with one returning pointer, and keeps the
    // previous source for the destructor to restore.
    previousSource_ = SetCursorPositionSource([this] { return pointer; });
    show();
    activateWindow();
    focusHolder->setFocus();
    // The result of the wait is discarded; processEvents then delivers what showing the window
    // queued, before the logs are hooked and cleared.
    static_cast<void>(QTest::qWaitForWindowActive(this));
    QApplication::processEvents();
    // Starts the pointer well outside the button, so the hover timer finds no pointer over it
    // until a test places one.
    PlacePointer(-100, -100);
    // Hooked only now, so the states drawn while the window opened are not in requests.
    button->requests = &requests;
    events.clear();
  }

  ~InputHost() override {
    // The button is a child deleted by the QWidget base after these members are destroyed, so its
    // pointer into requests is cleared first.
    if (button) button->requests = nullptr;
    SetCursorPositionSource(previousSource_);
  }

  // The pointer at (x, y) of the button's client pixels.
  void PlacePointer(int x, int y) { pointer = button->mapToGlobal(QPoint(x, y)); }

  // Empties both logs; the requests test calls this after changing Style and Value, so their
  // redraws are not counted.
  void Clear() {
    events.clear();
    requests.clear();
  }

  std::int32_t DrawnState() const { return ButtonExProbe::DrawnState(*button); }
  QString LastHoverEvent() const { return ButtonExProbe::LastHoverEvent(*button); }
  bool TimerOn() const { return ButtonExProbe::Timer1(*button).Enabled(); }

  AmbientProperties ambient;
  QWidget* focusHolder = nullptr;
  ButtonExProbe* button = nullptr;
  QPoint pointer;
  QStringList events;
  std::vector<std::int32_t> requests;

 private:
  // Prints whole numbers without a fraction, so 150.0 twips appear as 150 while 1.5 stays 1.5.
  static QString Number(double v) { return QString::number(v); }

  // Qt calls the slots of one signal in connection order, and these connections come before any
  // test's own. Each logged line therefore holds the arguments before a test handler changes them.
  void Connect() {
    ButtonEx* b = button;
    QObject::connect(b, &ButtonEx::Click, b, [this] { events << QStringLiteral("Click"); });
    QObject::connect(b, &ButtonEx::KeyDown, b, [this](std::int16_t& k, std::int16_t& s) {
      events << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
    });
    QObject::connect(b, &ButtonEx::KeyPress, b,
                     [this](std::int16_t& k) { events << QStringLiteral("KeyPress %1").arg(k); });
    QObject::connect(b, &ButtonEx::KeyUp, b, [this](std::int16_t& k, std::int16_t& s) {
      events << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
    });
    // Returns one logging lambda per mouse signal, each capturing the name it prints.
    const auto mouse = [this](const char* name) {
      return [this, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
        events << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(QLatin1String(name))
                      .arg(button)
                      .arg(shift)
                      .arg(Number(x))
                      .arg(Number(y));
      };
    };
    QObject::connect(b, &ButtonEx::MouseDown, b, mouse("MouseDown"));
    QObject::connect(b, &ButtonEx::MouseMove, b, mouse("MouseMove"));
    QObject::connect(b, &ButtonEx::MouseUp, b, mouse("MouseUp"));
    QObject::connect(b, &ButtonEx::MouseEnter, b,
                     [this] { events << QStringLiteral("MouseEnter"); });
    QObject::connect(b, &ButtonEx::MouseExit, b, [this] { events << QStringLiteral("MouseExit"); });
    QObject::connect(b, &ButtonEx::Resize, b, [this] { events << QStringLiteral("Resize"); });
    QObject::connect(b, &ButtonEx::OLECompleteDrag, b, [this](std::int32_t& effect) {
      events << QStringLiteral("OLECompleteDrag %1").arg(effect);
    });
    QObject::connect(b, &ButtonEx::OLEDragDrop, b,
                     [this](DataObject& data, std::int32_t& effect, std::int16_t& button,
                            std::int16_t& shift, float& x, float& y) {
                       // The first field is the vbCFText content read from the DataObject.
                       events << QStringLiteral("OLEDragDrop %1 %2 %3 %4 %5 %6")
                                     .arg(data.GetData(DataObject::vbCFText).toString())
                                     .arg(effect)
                                     .arg(button)
                                     .arg(shift)
                                     .arg(Number(x))
                                     .arg(Number(y));
                     });
    QObject::connect(b, &ButtonEx::OLEDragOver, b,
                     [this](DataObject& data, std::int32_t& effect, std::int16_t& button,
                            std::int16_t& shift, float& x, float& y, std::int16_t& state) {
                       events << QStringLiteral("OLEDragOver %1 %2 %3 %4 %5 %6 %7")
                                     .arg(data.GetData(DataObject::vbCFText).toString())
                                     .arg(effect)
                                     .arg(button)
                                     .arg(shift)
                                     .arg(Number(x))
                                     .arg(Number(y))
                                     .arg(state);
                     });
    QObject::connect(b, &ButtonEx::OLEGiveFeedback, b, [this](std::int32_t& effect, bool& cursors) {
      events << QStringLiteral("OLEGiveFeedback %1 %2").arg(effect).arg(cursors);
    });
    QObject::connect(b, &ButtonEx::OLESetData, b, [this](DataObject&, std::int16_t& format) {
      events << QStringLiteral("OLESetData %1").arg(format);
    });
    QObject::connect(b, &ButtonEx::OLEStartDrag, b, [this](DataObject&, std::int32_t& effects) {
      events << QStringLiteral("OLEStartDrag %1").arg(effects);
    });
  }

  CursorPositionSource previousSource_;
};

}  // namespace velto
