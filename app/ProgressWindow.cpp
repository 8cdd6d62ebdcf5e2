#include "app/ProgressWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>

#include "buttonex/ButtonEx.h"
#include "engine/JobRelay.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/OleTypes.h"

namespace velto {

namespace {

// The bar counts in steps of 1/1000, so that sizes past 2 GiB fit its int.
constexpr int kBarSteps = 1000;

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner, JobRelay& relay) : QDialog(owner), relay_(relay) {
  setObjectName(QStringLiteral("ProgressWindow"));
  setWindowTitle(QStringLiteral("Progress"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToWholePixels(4800), TwipsToWholePixels(1680));
  // Modeless: the owner's close box and Exit stay alive to cancel and quit.
  setModal(false);

  lblAction = new QLabel(this);
  lblAction->setGeometry(TwipsToPixelRect(120, 120, 4560, 255));
  lblDisk = new QLabel(this);
  lblDisk->setGeometry(TwipsToPixelRect(120, 420, 4560, 255));
  barBytes = new QProgressBar(this);
  barBytes->setGeometry(TwipsToPixelRect(120, 720, 4560, 255));
  barBytes->setRange(0, kBarSteps);
  barBytes->setValue(0);
  barBytes->setTextVisible(false);
  barBytes->setAccessibleName(QStringLiteral("Progress"));
  cmdCancel = new ButtonEx(this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* host = new AmbientProperties(this);
  cmdCancel->SetAmbient(host);
  cmdCancel->InitProperties();
  cmdCancel->SetCaption(QStringLiteral("Cancel"));
  cmdCancel->setGeometry(TwipsToPixelRect(3480, 1110, 1215, 375));
  connect(cmdCancel, &ButtonEx::Click, this, &ProgressWindow::cmdCancel_Click);
  // Esc cancels whichever control has the focus; the button takes the keys
  // it is given for itself.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &ProgressWindow::cmdCancel_Click);

  showTimer_.setSingleShot(true);
  showTimer_.setInterval(kShowAfterMs);
  connect(&showTimer_, &QTimer::timeout, this, &ProgressWindow::ShowCentred);
  showTimer_.start();
  redrawTimer_.setInterval(kRedrawEveryMs);
  connect(&redrawTimer_, &QTimer::timeout, this, &ProgressWindow::Redraw);
}

void ProgressWindow::cmdCancel_Click() {
  relay_.RequestCancel();
  cmdCancel->SetEnabled(false);
}

void ProgressWindow::reject() { cmdCancel_Click(); }

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // The window goes when the job has ended, not before.
  event->ignore();
  cmdCancel_Click();
}

void ProgressWindow::ShowCentred() {
  Redraw();
  if (const QWidget* owner = parentWidget()) {
    const QRect frame = owner->frameGeometry();
    move(frame.x() + (frame.width() - width()) / 2, frame.y() + (frame.height() - height()) / 2);
  }
  show();
  redrawTimer_.start();
}

void ProgressWindow::Redraw() {
  const std::optional<JobProgress> progress = relay_.TakeProgress();
  if (!progress) return;
  const bool split = progress->kind == JobProgress::Kind::Split;
  lblAction->setText((split ? QStringLiteral("Splitting ") : QStringLiteral("Joining ")) + progress->fileName);
  QString disk = QStringLiteral("Disk ") + QString::number(progress->disk);
  if (progress->diskCount > 0) disk += QStringLiteral(" of ") + QString::number(progress->diskCount);
  lblDisk->setText(disk);
  const double share = progress->bytesTotal > 0
                           ? static_cast<double>(progress->bytesDone) / static_cast<double>(progress->bytesTotal)
                           : 0.0;
  barBytes->setValue(static_cast<int>(share * kBarSteps));
}

}  // namespace velto
