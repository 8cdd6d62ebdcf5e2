#pragma once

#include <QObject>

namespace velto {

// A timer switched on and off through Enabled, ticking every Interval
// milliseconds while on; an interval of 0 never ticks. A tick handler's
// exception stops at the tick.
class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* parent = nullptr);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  // Restarts a running timer with the new interval.
  void SetInterval(int milliseconds);

 signals:
  void Tick();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void Restart();

  bool enabled_ = false;
  int interval_ = 0;
  int timerId_ = 0;
};

}  // namespace velto
