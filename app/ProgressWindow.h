#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace velto {

class ButtonEx;
class JobRelay;

// The small window that shows a long split or join going on: what is being
// done ("Splitting report.doc"), which disk ("Disk 12 of 737", or "Disk 12"
// for a join, whose count is not known), a bar by bytes, and Cancel. It
// shows itself only once the job has run for half a second, so short jobs
// show nothing, and redraws at most 20 times a second from what the job left
// in its relay. Cancel, Esc and the close box all ask the job to stop; the
// owner closes the window when the job has ended.
class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kShowAfterMs = 500;
  static constexpr int kRedrawEveryMs = 50;

  ProgressWindow(QWidget* owner, JobRelay& relay);

  QLabel* lblAction = nullptr;
  QLabel* lblDisk = nullptr;
  QProgressBar* barBytes = nullptr;
  ButtonEx* cmdCancel = nullptr;

  void cmdCancel_Click();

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
};

}  // namespace velto
