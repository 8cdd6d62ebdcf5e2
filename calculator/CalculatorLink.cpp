#include "calculator/CalculatorLink.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include "calculator/Calculator.h"
#include "common/IntegerRules.h"
#include "platform/toolkit/OleTypes.h"

namespace velto {

namespace {

double Twips(int pixels) { return PixelsToTwips(pixels); }

}  // namespace

CalculatorLink::CalculatorLink(QWidget* mainWindow, QWidget* frame1, QWidget* command4,
                               QLineEdit* txtFileLength)
    : QObject(mainWindow),
      mainWindow_(mainWindow),
      frame1_(frame1),
      command4_(command4),
      txtFileLength_(txtFileLength),
      calculator_(new Calculator(mainWindow)) {
  calculator_->SetSizeBox(txtFileLength_);
  calculator_->move(PlacementPoint());
  command4_->installEventFilter(this);
}

QPoint CalculatorLink::PlacementPoint() const {
  // In twips, from the main window's outer corner, the frame's place in the
  // client area and the button's place in the frame. The button's height
  // counts twice, which with the main window's layout lands the calculator
  // 2325 twips right of and 1328 twips below that corner, just under the
  // button.
  const QPoint outer = mainWindow_->frameGeometry().topLeft();
  const QPoint frame = frame1_->mapTo(mainWindow_, QPoint(0, 0));
  const QPoint button = command4_->mapTo(frame1_, QPoint(0, 0));
  const double left = Twips(outer.x()) + Twips(frame.x()) + Twips(button.x()) + 45;
  const double top = Twips(outer.y()) + Twips(frame.y()) + Twips(button.y()) + 2 * Twips(command4_->height()) + 45;
  return QPoint(velto::nearest(TwipsToPixels(left)), velto::nearest(TwipsToPixels(top)));
}

void CalculatorLink::Command4_GotFocus() {
  calculator_->hide();
  FirstOperand = Variant::FromDouble(0);
  SecondOperand = Variant::FromDouble(0);
}

void CalculatorLink::Command4_Click() {
  // 1.
  calculator_->show();
  calculator_->activateWindow();
  // 2.
  calculator_->move(PlacementPoint());
  // 3.
  const QString sizeText = txtFileLength_->text();
  calculator_->SetReadoutCaption(sizeText);
  // 4.
  FirstOperand = Variant::FromText(sizeText);
}

bool CalculatorLink::eventFilter(QObject* watched, QEvent* event) {
  // The button taking the focus (a click, the Tab key) counts; the main
  // window merely becoming active again, with the button still its focus
  // widget, does not: that happens right after the calculator is shown.
  if (watched == command4_ && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
    Command4_GotFocus();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velto
