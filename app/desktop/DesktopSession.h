#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "app/desktop/SleepInhibitor.h"
#include "engine/base/JobObserver.h"

namespace velto {

// What the desktop hears of a long job, over the session bus:
// - while it runs, the session is asked not to sleep (SleepInhibitor) and
//   its progress is published for docks and task bars (the Unity launcher
//   entry signal, for the program's desktop entry);
// - when a job that ran longer than `noticeAfter` ends while none of the
//   program's windows is active, a desktop notification says how it ended,
//   of which file and, for a split, in which folder.
// The caller says whether the end was seen: the progress window that was
// active is gone by then, and the activation may not yet have come back.
// Without a session bus all of it is skipped without a word.
class DesktopSession : public QObject {
  Q_OBJECT

 public:
  static constexpr int kNoticeAfterMs = 10000;

  // `progress` is polled while a job runs: the fraction done, 0 to 1.
  explicit DesktopSession(QObject* parent = nullptr, int noticeAfterMs = kNoticeAfterMs);

  void JobStarted(JobProgress::Kind kind, const QString& path, std::function<double()> progress);
  // `outcome` is the job's last box, `failed` whether it warned;
  // `folder` where a split put its pieces (empty for a join); `seen` whether
  // a window of the program was active as the job ended.
  void JobEnded(const QString& outcome, bool failed, const QString& folder, bool seen);
  // How long a job must have run for its end to be announced.
  void SetNoticeAfter(int ms) { noticeAfterMs_ = ms; }

 private:
  void PublishProgress();
  void PublishLauncher(double fraction, bool visible);
  void Notify(const QString& summary, const QString& body);

  int noticeAfterMs_;
  SleepInhibitor inhibitor_;
  QTimer progressTimer_;
  QElapsedTimer running_;
  std::function<double()> progress_;
  JobProgress::Kind kind_ = JobProgress::Kind::Split;
  QString path_;
  double published_ = -1;
};

}  // namespace velto
