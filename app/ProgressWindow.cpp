#include "app/ProgressWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <chrono>

#include "buttonex/ButtonEx.h"
#include "engine/base/JobRelay.h"
#include "engine/base/ProgressWording.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/OleTypes.h"

namespace velto {

namespace {

// The bar counts in steps of 1/1000, so that sizes past 2 GiB fit its int.
constexpr int kBarSteps = 1000;

QLabel* NewLabel(QWidget* parent, int left, int top, int width, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = new QLabel(parent);
  label->setGeometry(TwipsToPixelRect(left, top, width, 255));
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// A long file name loses its middle rather than its end, where the
// extension tells what it is.
void SetElidedText(QLabel* label, const QString& text) {
  label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, label->width()));
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner, JobRelay& relay) : QDialog(owner), relay_(relay) {
  clock_.start();
  setObjectName(QStringLiteral("ProgressWindow"));
  setWindowTitle(tr("Progress"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsToWholePixels(4800), TwipsToWholePixels(1875));
  // Modeless: the owner's close box and Exit stay alive to cancel and quit.
  setModal(false);

  lblAction = NewLabel(this, 120, 120, 4560);
  lblDisk = NewLabel(this, 120, 420, 3120);
  lblPercent = NewLabel(this, 3240, 420, 1440, Qt::AlignRight);
  barBytes = new QProgressBar(this);
  barBytes->setGeometry(TwipsToPixelRect(120, 720, 4560, 255));
  barBytes->setRange(0, kBarSteps);
  barBytes->setValue(0);
  barBytes->setTextVisible(false);
  barBytes->setAccessibleName(tr("Progress"));
  lblAmount = NewLabel(this, 120, 1080, 3120);
  lblSpeed = NewLabel(this, 3240, 1080, 1440, Qt::AlignRight);
  lblTimeLeft = NewLabel(this, 120, 1440, 3240);
  cmdCancel = new ButtonEx(this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* host = new AmbientProperties(this);
  cmdCancel->SetAmbient(host);
  cmdCancel->InitProperties();
  cmdCancel->SetCaption(tr("Cancel"));
  cmdCancel->setGeometry(TwipsToPixelRect(3480, 1380, 1215, 375));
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
  if (cancelling_) return;
  relay_.RequestCancel();
  cancelling_ = true;
  // The clean-up may take seconds (a flush under way); say so at once.
  Redraw();
  lblAction->setText(tr("Cancelling…"));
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
  // Never moved by us, a dialog is placed by Qt centred on its owner (on
  // X11), and by the compositor over it as its transient child (Wayland).
  show();
  redrawTimer_.start();
  // Keys go where a stray one can do no harm: to Cancel, which stops
  // nothing that cannot be run again. Once Cancel is pressed and disabled,
  // nothing here has the focus and Esc only repeats the request.
  raise();
  activateWindow();
  if (cmdCancel->isEnabled()) cmdCancel->setFocus(Qt::OtherFocusReason);
}

void ProgressWindow::Redraw() {
  if (std::optional<JobProgress> fresh = relay_.TakeProgress()) latest_ = std::move(fresh);
  if (!latest_) return;
  ProgressWording words = WordProgress(*latest_, std::chrono::milliseconds(clock_.elapsed()));
  if (cancelling_) {
    // Nothing more is being done: a speed or a time left would mislead.
    words.speed.clear();
    words.timeLeft.clear();
    lblAction->setText(tr("Cancelling…"));
  } else {
    SetElidedText(lblAction, words.Action());
  }
  lblDisk->setText(words.disk);
  lblPercent->setText(words.percent);
  lblAmount->setText(words.amount);
  lblSpeed->setText(words.speed);
  lblTimeLeft->setText(words.timeLeft);
  const double share = latest_->bytesTotal > 0 ? static_cast<double>(latest_->bytesDone) /
                                                     static_cast<double>(latest_->bytesTotal)
                                               : 0.0;
  barBytes->setValue(static_cast<int>(share * kBarSteps));
}

}  // namespace velto
