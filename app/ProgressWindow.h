#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <optional>

#include "engine/base/JobObserver.h"

class QLabel;
class QProgressBar;

namespace velto {

class ButtonEx;
class JobRelay;

// The small window that shows a long split or join going on: what is being
// done ("Splitting report.doc"), which disk ("Disk 12 of 737", or "Disk 12"
// for a join whose count is not known) and the percentage, a bar by bytes,
// the amount done of the whole and the speed, the time left once the first
// seconds have told it, and Cancel. It shows itself only once the job has
// run for half a second, so short jobs show nothing, takes the keyboard
// focus onto Cancel, and redraws at most 20 times a second from what the job
// left in its relay. Cancel, Esc and the close box all ask the job to stop;
// from then on it says "Cancelling…" until the owner closes it, when the job
// has ended.
class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShowAfterMs = 500;
  static constexpr int kRedrawEveryMs = 50;

  ProgressWindow(QWidget* owner, JobRelay& relay);

  QLabel* lblAction = nullptr;
  QLabel* lblDisk = nullptr;
  QLabel* lblPercent = nullptr;
  QProgressBar* barBytes = nullptr;
  QLabel* lblAmount = nullptr;
  QLabel* lblSpeed = nullptr;
  QLabel* lblTimeLeft = nullptr;
  ButtonEx* cmdCancel = nullptr;

  void cmdCancel_Click();
  // Cancel has been asked for: by this window, or by the owner on its way out.
  bool Cancelling() const { return cancelling_; }

 protected:
  // Esc and the close box.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowCentred();
  void Redraw();

  JobRelay& relay_;
  QTimer showTimer_;
  QTimer redrawTimer_;
  QElapsedTimer clock_;  // from the job's start
  std::optional<JobProgress> latest_;
  bool cancelling_ = false;
};

}  // namespace velto
