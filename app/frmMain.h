#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/toolkit/AmbientProperties.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace velto {

class CalculatorLink;
class ButtonEx;
class JobObserver;
class JobWorker;
class ProgressWindow;

// The main window: the name and size boxes, the size box's checking, and
// the six command buttons. It does no file work itself: Split, Join and
// Browse hand the boxes' texts to the engine, which reports every outcome.
// Splits and joins run on a worker thread, one at a time, behind a progress
// window; closing the window during one cancels it first.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  using CommandButton = ButtonEx;

  explicit frmMain(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 2> Label1{};
  QLineEdit* txtFileName = nullptr;
  CommandButton* Command1 = nullptr;
  QLineEdit* txtFileLength = nullptr;
  CommandButton* Command4 = nullptr;
  QLabel* Label2 = nullptr;
  CommandButton* cmdSplit = nullptr;
  CommandButton* cmdUnsplit = nullptr;
  CommandButton* ButtonEx1 = nullptr;
  CommandButton* Command5 = nullptr;

  // The calculator window, loaded hidden with the main window.
  CalculatorLink* calculatorLink = nullptr;

  // Runs the splits and joins; busy from a Split or Join click until the
  // job's box is closed.
  JobWorker* jobs = nullptr;
  // The running job's progress window; null when none runs.
  QPointer<ProgressWindow> progressWindow;

  void cmdSplit_Click();
  void cmdUnsplit_Click();
  void Command1_Click();
  void Command4_Click();
  void ButtonEx1_Click();
  void Command5_Click();
  void txtFileLength_Change();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void LoadButtonSettings();
  void SetTabOrder();
  void ConnectHandlers();
  void CentreOnScreen();
  // What a screen reader calls the controls that have no caption of their own.
  void NameForScreenReaders();
  void StartJob(std::function<void(JobObserver&)> job);
  void JobEnded();
  void JobFinished();
  // Closing while a job runs: cancel it, and quit once it has finished.
  bool QuitAfterJob();

  AmbientProperties host_;  // what the buttons read of their host
  bool quitAfterJob_ = false;
};

}  // namespace velto
