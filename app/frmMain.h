#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/JobObserver.h"
#include "engine/base/JobReport.h"
#include "platform/toolkit/AmbientProperties.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace velto {

class CalculatorLink;
class DesktopSession;
class ButtonEx;
class JobObserver;
class JobWorker;
class ProgressWindow;
struct SplitOptions;
class SplitOptionsFrame;
struct SetCheckOutcome;

// The main window: the name and size boxes, the size box's checking, and
// the six command buttons. It does no file work itself: Split, Join and
// Browse hand the boxes' texts to the engine, which reports every outcome.
// Splits and joins run on a worker thread, one at a time, behind a progress
// window; closing the window during one asks first, then cancels it. While
// a job runs no key can press a button here: the focus is on the progress
// window's Cancel, or on the window itself; when the job's last box closes
// it goes back to the control that started the job.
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
  // Unfolds the split's options (Frame2) below the main frame, and folds
  // them away again; folded, the window is as it always was.
  CommandButton* cmdOptions = nullptr;
  SplitOptionsFrame* Frame2 = nullptr;

  // The calculator window, loaded hidden with the main window.
  CalculatorLink* calculatorLink = nullptr;

  // Runs the splits and joins; busy from a Split or Join click until the
  // job's box is closed.
  JobWorker* jobs = nullptr;
  // The running job's progress window; null when none runs.
  QPointer<ProgressWindow> progressWindow;
  // What the desktop hears of long jobs.
  DesktopSession* desktop = nullptr;

  void cmdSplit_Click();
  void cmdUnsplit_Click();
  void Command1_Click();
  void Command4_Click();
  void ButtonEx1_Click();
  void Command5_Click();
  void txtFileLength_Change();
  void cmdOptions_Click();
  void ShowOptions(bool unfold);
  // Writes a size into the size box, through its own change handling, as
  // the calculator's "=" does.
  void SetSizeBox(std::int64_t bytes);
  // The size that cuts the named file into `parts` pieces, into the size box.
  void SizeForParts(int parts);
  // Checks the set named in the name box; where the recovery data can
  // rebuild what is missing, the box offers to repair it.
  void cmdCheck_Click();
  // What the check's Repair starts: the missing disks written again.
  void StartRepair(const QString& placeholder);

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
  // A split that stops to ask whether the earlier set may go is run again,
  // deleting it, when the user agrees.
  void StartSplit(const QString& source, std::int64_t pieceSize, const SplitOptions& options);
  void StartJob(JobProgress::Kind kind, const QString& path, std::function<JobReport(JobObserver&)> job,
                const QString& outputFolder = {});
  void JobEnded();
  void JobFinished();
  // The job's boxes; a split's success also offers to open the pieces' folder.
  void ShowJobBox(const QString& prompt, int style, const QString& title);
  void RestoreFocusAfterJob();
  // Closing while a job runs: true when the window must stay, either to keep
  // working or, once the job has been cancelled, to quit when it has ended.
  bool StaysForJob();

  AmbientProperties host_;  // what the buttons read of their host
  JobProgress::Kind jobKind_ = JobProgress::Kind::Split;
  QString jobPath_;  // the file named for the running job
  QString jobOutputFolder_;  // where the running split puts its set; empty: beside
  std::shared_ptr<SetCheckOutcome> checkOutcome_;  // the running check's finding
  QString repairAfterJob_;  // the set to repair once the check's box has closed
  std::function<void()> splitAgain_;  // the last split, deleting the earlier set
  QPointer<QWidget> focusBeforeJob_;
  bool quitAfterJob_ = false;
};

}  // namespace velto
