/*
 * Runs a Qt timer only while the timer is enabled with a positive interval, rebuilding it on each
 * change, and turns its events into Tick signals.
 */
#include "platform/toolkit/Timer.h"

#include <QTimerEvent>
#include <exception>

#include "platform/toolkit/ToolkitError.h"

namespace velto {

Timer::Timer(QObject* parent) : QObject(parent) {}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::SetInterval(int milliseconds) {
  // Restarts even for an unchanged interval, so the next tick is a full interval away.
  interval_ = milliseconds;
  Restart();
}

void Timer::Restart() {
  if (timerId_ != 0) {
    killTimer(timerId_);
    timerId_ = 0;
  }
  if (enabled_ && interval_ > 0) timerId_ = startTimer(interval_, Qt::PreciseTimer);
}

void Timer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timerId_) {
    QObject::timerEvent(event);
    return;
  }
  // Only std::exception is caught and reported. The timer keeps running afterwards.
  try {
    emit Tick();
  } catch (const std::exception& error) {
    ReportUncaughtError(QStringLiteral("timer tick"), QString::fromUtf8(error.what()));
  }
}

}  // namespace velto
