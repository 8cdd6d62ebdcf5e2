#pragma once

#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

namespace velto {

// Asks the session not to sleep while a job runs: through the desktop
// portal's Inhibit where it answers, else through logind's (a held
// descriptor). Release, or destruction, lets the session sleep again.
// Without a session bus nothing is asked.
class SleepInhibitor : public QObject {
  Q_OBJECT

 public:
  explicit SleepInhibitor(QObject* parent = nullptr);
  ~SleepInhibitor() override;

  // `reason` is shown by the desktop: "Splitting big.iso".
  void Inhibit(const QString& reason);
  void Release();

 private:
  void InhibitThroughLogind(const QString& reason);

  int generation_ = 0;  // answers to an earlier Inhibit are dropped
  QDBusObjectPath portalRequest_;
  QDBusUnixFileDescriptor logindLock_;
};

}  // namespace velto
