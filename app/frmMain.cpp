#include "app/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QScreen>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/AboutText.h"
#include "app/AccessibleWindows.h"
#include "app/AppIcons.h"
#include "app/FileDrop.h"
#include "app/EarlierSetQuestion.h"
#include "app/JobWorker.h"
#include "app/PromptForFile.h"
#include "app/desktop/DesktopSession.h"
#include "app/ProgressWindow.h"
#include "app/QuitQuestion.h"
#include "buttonex/ButtonEx.h"
#include "calculator/Calculator.h"
#include "calculator/CalculatorLink.h"
#include "common/NumberText.h"
#include "app/SetCheck.h"
#include "app/SplitOptionsFrame.h"
#include "app/TwipsPlacement.h"
#include "engine/split/EqualParts.h"
#include "engine/base/FailureText.h"
#include "engine/base/JobRelay.h"
#include "engine/base/PieceLayout.h"
#include "engine/check/RepairPieces.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "platform/toolkit/StoredForm.h"

namespace velto {

namespace {

constexpr int kWidth = 5655;
constexpr int kFoldedHeight = 1800;
// The options' frame below the main one, with the same margins.
constexpr int kUnfoldedHeight = 3637;

}  // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Velto Splitter r1.0"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToWholePixels(kWidth), TwipsToWholePixels(kFoldedHeight));
  setFont(StdFont(QStringLiteral("Tahoma"), 8.25).ToQFont());
  setWindowIcon(QIcon(QPixmap::fromImage(TornPageIcon())));
  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  CentreOnScreen();
  NameForScreenReaders();
  // A file dropped anywhere on the window, its name box or its buttons names it.
  new FileDrop(this, {txtFileName, txtFileLength}, {Command1, Command4, cmdSplit, cmdUnsplit, ButtonEx1, Command5},
               [this](const QString& path) { txtFileName->setText(path); });
  jobs = new JobWorker(this);
  desktop = new DesktopSession(this);
  jobs->SetBoxShower([this](const QString& prompt, int style, const QString& title) {
    ShowJobBox(prompt, style, title);
  });
  connect(jobs, &JobWorker::Ended, this, &frmMain::JobEnded);
  connect(jobs, &JobWorker::Finished, this, &frmMain::JobFinished);
  calculatorLink = new CalculatorLink(this, Frame1, Command4, txtFileLength);
  calculatorLink->Window()->setWindowIcon(QIcon(QPixmap::fromImage(CalculatorWindowIcon())));
}

void frmMain::CreateControls() {
  const auto NewButton = [this] {
    auto* button = new CommandButton;
    button->SetAmbient(&host_);
    return button;
  };
  Frame1 = Place(new QGroupBox(tr("Split Module")), this, 120, 113, 5415, 1575);

  Label1[0] = Place(new QLabel(tr("File Name:")), Frame1, 120, 270, 750, 195);
  txtFileName = Place(new QLineEdit, Frame1, 960, 240, 3975, 285,
                      tr("Filename For Splitting And Joining"));
  Command1 = Place(NewButton(), Frame1, 4920, 240, 375, 285,
                   tr("Browse For File To Locate"));

  Label1[1] = Place(new QLabel(tr("Split Size:")), Frame1, 120, 630, 735, 255);
  txtFileLength = Place(new QLineEdit(QString::number(kDefaultPieceSize)), Frame1, 960, 600, 1215, 285,
                        tr("The Amount Bytes For Each Splitted File"));
  Command4 = Place(NewButton(), Frame1, 2160, 600, 375, 285,
                   tr("Let You To Use A Built-In Calcuator, For User Easy Interface"));
  Label2 = Place(new QLabel(tr("bytes")), Frame1, 2640, 630, 405, 195);

  cmdSplit = Place(NewButton(), Frame1, 120, 1080, 1215, 375,
                   tr("Split The Specifed File. Please Read The ReadMe File Before Using This Option"));
  cmdUnsplit = Place(NewButton(), Frame1, 1440, 1080, 1215, 375,
                     tr("Joins The Specifed File. Please Read The ReadMe File Before Using This Option"));
  ButtonEx1 = Place(NewButton(), Frame1, 2760, 1080, 1215, 375,
                    tr("About The Programmers And Technical Informations"));
  Command5 = Place(NewButton(), Frame1, 4080, 1080, 1215, 375,
                   tr("Close This Program"));
  // In the free space right of "bytes", in line with Exit.
  cmdOptions = Place(NewButton(), Frame1, 4080, 600, 1215, 285, tr("Shows Or Hides The Options Of The Split"));
  Frame2 = Place(new SplitOptionsFrame(this, NewButton), this, 120, 1800, 5415, 1725);
  ShowOptions(false);

  txtFileName->setObjectName(QStringLiteral("txtFileName"));
  txtFileLength->setObjectName(QStringLiteral("txtFileLength"));
  for (QLabel* label : {Label1[0], Label1[1], Label2}) label->setFocusPolicy(Qt::NoFocus);
  // The unit's word may be longer in the user's language ("octets"); there
  // is room to its right.
  Label2->resize(std::max(Label2->width(), Label2->sizeHint().width()), Label2->height());
  LoadButtonSettings();
}

void frmMain::LoadButtonSettings() {
  const QHash<QString, CommandButton*> byName{
      {QStringLiteral("Command1"), Command1},   {QStringLiteral("Command4"), Command4},
      {QStringLiteral("cmdSplit"), cmdSplit},   {QStringLiteral("cmdUnsplit"), cmdUnsplit},
      {QStringLiteral("ButtonEx1"), ButtonEx1}, {QStringLiteral("Command5"), Command5},
      {QStringLiteral("cmdOptions"), cmdOptions}, {QStringLiteral("cmdOutputFolder"), Frame2->cmdOutputFolder},
      {QStringLiteral("cmdParts"), Frame2->cmdParts},     {QStringLiteral("cmdCheck"), Frame2->cmdCheck}};
  LoadStoredControls(ReadStoredSettings(QStringLiteral(":/settings/frmMain.json")), byName.keys(),
                     [&byName](const QString& name) -> UserControl* { return byName.value(name); });
  // The stored captions are the English ones; the user's language replaces them.
  static const char* const kCaptions[] = {QT_TR_NOOP("Split"), QT_TR_NOOP("Join"),      QT_TR_NOOP("About"),
                                          QT_TR_NOOP("Exit"),  QT_TR_NOOP("&Options >>"), QT_TR_NOOP("Set Size"),
                                          QT_TR_NOOP("Check")};
  for (CommandButton* button :
       {cmdSplit, cmdUnsplit, ButtonEx1, Command5, cmdOptions, Frame2->cmdParts, Frame2->cmdCheck}) {
    for (const char* caption : kCaptions) {
      if (button->Caption() == QLatin1String(caption)) button->SetCaption(tr(caption));
    }
  }
}

void frmMain::SetTabOrder() {
  // The options come after the controls the window always had; folded away,
  // Tab passes them by.
  std::vector<QWidget*> order = {txtFileLength, txtFileName, Command4, cmdSplit,
                                 cmdUnsplit,    Command5,    ButtonEx1, Command1, cmdOptions};
  for (QWidget* control : Frame2->TabOrder()) order.push_back(control);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  txtFileLength->setFocus();
}

void frmMain::ConnectHandlers() {
  connect(cmdSplit, &CommandButton::Click, this, &frmMain::cmdSplit_Click);
  connect(cmdUnsplit, &CommandButton::Click, this, &frmMain::cmdUnsplit_Click);
  connect(Command1, &CommandButton::Click, this, &frmMain::Command1_Click);
  connect(Command4, &CommandButton::Click, this, &frmMain::Command4_Click);
  connect(ButtonEx1, &CommandButton::Click, this, &frmMain::ButtonEx1_Click);
  connect(Command5, &CommandButton::Click, this, &frmMain::Command5_Click);
  connect(txtFileLength, &QLineEdit::textChanged, this, &frmMain::txtFileLength_Change);
  connect(cmdOptions, &CommandButton::Click, this, &frmMain::cmdOptions_Click);
  connect(Frame2, &SplitOptionsFrame::SizeChosen, this, &frmMain::SetSizeBox);
  connect(Frame2, &SplitOptionsFrame::PartsChosen, this, &frmMain::SizeForParts);
  connect(Frame2->cmdCheck, &CommandButton::Click, this, &frmMain::cmdCheck_Click);
}

void frmMain::CentreOnScreen() {
  // There may be no window manager to place us, so we centre ourselves.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void frmMain::NameForScreenReaders() {
  InstallWindowAccessibility();
  // The boxes are named after their labels, which also label them.
  Label1[0]->setBuddy(txtFileName);
  Label1[1]->setBuddy(txtFileLength);
  txtFileName->setAccessibleName(tr("File Name"));
  txtFileLength->setAccessibleName(tr("Split Size"));
  // It shows only its picture.
  Command4->setAccessibleName(tr("Calculator"));
}

void frmMain::cmdSplit_Click() {
  const QString source = txtFileName->text();
  // The box normally holds a whole number already; what it cannot hold
  // exactly (an empty box, a lone "-", 1E+20) is refused here, not rounded.
  const std::optional<double> size = TextToNumber(txtFileLength->text());
  const auto largest = static_cast<double>(kLargestPieceSize);
  if (!size || *size != std::trunc(*size) || *size < -largest || *size > largest) {
    MsgBox(tr("The split size must be a whole number of bytes, from %1 to %2.")
               .arg(-kLargestPieceSize)
               .arg(kLargestPieceSize),
           vbExclamation);
    return;
  }
  const auto pieceSize = static_cast<std::int64_t>(*size);
  SplitOptions options;
  options.recoveryCount = Frame2->RecoveryCount();
  options.outputFolder = Frame2->OutputFolder();
  options.noRoomAdvice = tr("Free some space, or split again and let the earlier pieces be deleted first.");
  options.noFolderAdvice = tr("Choose another folder for the pieces under Options >>, then split again.");
  options.askAboutEarlierSet = true;
  StartSplit(source, pieceSize, options);
}

void frmMain::StartSplit(const QString& source, std::int64_t pieceSize, const SplitOptions& options) {
  splitAgain_ = [this, source, pieceSize, options] {
    SplitOptions replacing = options;
    replacing.replaceEarlierSet = true;
    StartSplit(source, pieceSize, replacing);
  };
  StartJob(
      JobProgress::Kind::Split, source,
      [source, pieceSize, options](JobObserver& observer) -> JobReport {
        return SplitFile(source, pieceSize, observer, options);
      },
      options.outputFolder);
}

void frmMain::cmdUnsplit_Click() {
  const QString target = txtFileName->text();
  StartJob(JobProgress::Kind::Join, target,
           [target](JobObserver& observer) -> JobReport { return JoinFile(target, observer); });
}

void frmMain::StartJob(JobProgress::Kind kind, const QString& path, std::function<JobReport(JobObserver&)> job,
                       const QString& outputFolder) {
  if (!jobs->Start(std::move(job))) return;
  jobKind_ = kind;
  jobPath_ = path;
  jobOutputFolder_ = outputFolder;
  desktop->JobStarted(kind, path, [relay = jobs->Relay()] {
    const JobProgress progress = relay->Latest();
    return progress.bytesTotal > 0 ? static_cast<double>(progress.bytesDone) / static_cast<double>(progress.bytesTotal)
                                   : 0.0;
  });
  focusBeforeJob_ = focusWidget();
  // Disabling the focused Split would pass the focus on along the tab
  // order, to Exit, where the Enter meant for the next split would quit.
  // The window itself presses nothing.
  setFocus(Qt::OtherFocusReason);
  cmdSplit->SetEnabled(false);
  cmdUnsplit->SetEnabled(false);
  progressWindow = new ProgressWindow(this, *jobs->Relay());
}

// The job's boxes follow, modal, over buttons that look ready again.
void frmMain::JobEnded() {
  // Asked before the progress window goes, taking the activation with it.
  const bool seen = QApplication::activeWindow() != nullptr;
  delete progressWindow;
  const QString folder = jobKind_ == JobProgress::Kind::Split
                             ? PieceLayoutOf(QString(jobPath_).replace(u'/', u'\\'), jobOutputFolder_).folder
                             : QString();
  desktop->JobEnded(jobs->OutcomeText(), jobs->OutcomeWarns(), folder, seen);
  cmdSplit->SetEnabled(true);
  cmdUnsplit->SetEnabled(true);
}

void frmMain::cmdCheck_Click() {
  const QString path = txtFileName->text();
  auto outcome = std::make_shared<SetCheckOutcome>();
  checkOutcome_ = outcome;
  // Read by the window only once the job's thread has ended.
  StartJob(JobProgress::Kind::Verify, path,
           [path, outcome](JobObserver& observer) {
             *outcome = CheckSet(path, observer);
             return outcome->report;
           });
}

void frmMain::StartRepair(const QString& placeholder) {
  checkOutcome_.reset();
  StartJob(JobProgress::Kind::Verify, placeholder, [placeholder](JobObserver& observer) -> JobReport {
    // The worker's observer is a relay; Cancel stops the rebuilding with nothing new.
    const auto* relay = dynamic_cast<const JobRelay*>(&observer);
    return RepairPieces(placeholder, relay ? &relay->CancelFlag() : nullptr);
  });
}

void frmMain::ShowJobBox(const QString& prompt, int style, const QString& title) {
  if (jobKind_ == JobProgress::Kind::Verify && checkOutcome_ && checkOutcome_->repairable &&
      prompt == checkOutcome_->text) {
    if (MsgBoxWithOffer(prompt, style, tr("&Repair"), title)) repairAfterJob_ = checkOutcome_->placeholder;
    return;
  }
  // The split's own success text, unchanged, with a way to the pieces.
  const bool splitDone = jobKind_ == JobProgress::Kind::Split &&
                         prompt == QCoreApplication::translate("velto::SplitFile", "The File have been successfully splitted.");
  if (!splitDone) {
    MsgBox(prompt, style, title);
    return;
  }
  const QString folder =
      PieceLayoutOf(QString(jobPath_).replace(u'/', u'\\'), jobOutputFolder_).folder.replace(u'\\', u'/');
  if (MsgBoxWithOffer(prompt, style, tr("&Open Folder"), title)) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
  }
}

void frmMain::JobFinished() {
  // Closing again, now with nothing running, ends the program.
  if (quitAfterJob_) {
    close();
    return;
  }
  if (!repairAfterJob_.isEmpty()) {
    StartRepair(std::exchange(repairAfterJob_, QString()));
    return;
  }
  // The split stopped before writing anything to ask; nothing of it is open
  // while the question waits.
  if (const QString question = jobs->Question(); !question.isEmpty() && splitAgain_) {
    if (AskDeleteEarlierSet(this, question)) {
      const QPointer<QWidget> focusBefore = focusBeforeJob_;
      std::exchange(splitAgain_, {})();
      focusBeforeJob_ = focusBefore;
      return;
    }
  }
  RestoreFocusAfterJob();
}

void frmMain::RestoreFocusAfterJob() {
  QWidget* target = focusBeforeJob_;
  if (!target || target == this || !target->isEnabled() || !target->isVisibleTo(this)) target = txtFileName;
  // The reason that keeps a button's focus cue as it was: a click showed
  // none and Tab showed one.
  target->setFocus(Qt::ActiveWindowFocusReason);
  // A question still open over the window keeps the keys until it closes;
  // the window then comes back with this focus.
  if (!QApplication::activeModalWidget()) activateWindow();
}

bool frmMain::StaysForJob() {
  if (!jobs->Busy()) return false;
  if (quitAfterJob_) return true;
  // Only the job's last boxes are left: nothing to stop, so quit after them.
  if (!jobs->Copying()) {
    quitAfterJob_ = true;
    return true;
  }
  switch (AskStopAndQuit(this, jobKind_, *jobs)) {
    case QuitAnswer::KeepWorking:
      return true;
    case QuitAnswer::JobEnded:
      // Withdrawn unanswered: the job's outcome shows and the window stays,
      // as the person chose nothing; Exit now quits without asking.
      return true;
    case QuitAnswer::StopAndQuit:
      break;
  }
  quitAfterJob_ = true;
  if (progressWindow) {
    progressWindow->cmdCancel_Click();
  } else {
    jobs->Cancel();
  }
  return true;
}

void frmMain::Command1_Click() {
  const QChar nul(u'\0');
  const QString filter = tr("All Files") + nul + QStringLiteral("*.*") + nul;
  const QString chosen = PromptForFile(this, tr("Open File For Splitting And Joinning"),
                                       QString(), filter, std::nullopt, QStringLiteral("*.*"));
  if (!chosen.isEmpty()) txtFileName->setText(chosen);
}

void frmMain::Command4_Click() { calculatorLink->Command4_Click(); }

void frmMain::ButtonEx1_Click() { MsgBox(AboutText(), vbInformation, tr("About")); }

void frmMain::Command5_Click() {
  if (!StaysForJob()) QCoreApplication::quit();
}

void frmMain::txtFileLength_Change() {
  const QString text = txtFileLength->text();
  const std::optional<double> number = TextToNumber(text);
  if (!number) {
    MsgBox(tr("It must have to be integer."), vbInformation);
    return;
  }
  const QString whole = NumberToText(std::trunc(*number));
  // Writing the box runs this handler again, which then finds nothing to do.
  if (whole != text) txtFileLength->setText(whole);
}

void frmMain::cmdOptions_Click() {
  ShowOptions(Frame2->isHidden());
  if (Frame2->isVisible()) Frame2->txtRecovery->setFocus(Qt::OtherFocusReason);
}

void frmMain::ShowOptions(bool unfold) {
  Frame2->setVisible(unfold);
  setFixedSize(TwipsToWholePixels(kWidth), TwipsToWholePixels(unfold ? kUnfoldedHeight : kFoldedHeight));
  cmdOptions->SetCaption(unfold ? tr("<< &Options") : tr("&Options >>"));
  // Read without its arrows, saying what a press does.
  cmdOptions->setAccessibleName(unfold ? tr("Hide options") : tr("Show options"));
  // Folded, Tab goes round the window's own controls as it always did and
  // Alt+O unfolds; unfolded, the button is a tab stop before the options.
  cmdOptions->setFocusPolicy(unfold ? Qt::StrongFocus : Qt::ClickFocus);
}

void frmMain::SetSizeBox(std::int64_t bytes) { txtFileLength->setText(QString::number(bytes)); }

void frmMain::SizeForParts(int parts) {
  const QString source = QString(txtFileName->text()).replace(u'/', u'\\');
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length) {
    MsgBox(WithFailure(tr("Name the file in the name box first: its length sets the size of the parts."),
                       FailureOf(source, FailedJob::Split)),
           vbExclamation);
    return;
  }
  const std::optional<std::int64_t> size = EqualPartSize(*length, parts);
  if (!size) {
    MsgBox(tr("%1 (%2 bytes) cannot be cut into %3 pieces of one size.")
               .arg(DisplayName(source))
               .arg(*length)
               .arg(parts),
           vbExclamation);
    return;
  }
  SetSizeBox(*size);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (StaysForJob()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace velto
