#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace velto {

class Calculator;

// The main window's side of the calculator. It loads the calculator hidden,
// owned by the main window, and places it just under the calculator button;
// when that button takes the focus it hides the calculator and clears both
// operand registers; when it is clicked it shows the calculator there,
// seeded with the size box's text. The main window routes the button's click
// to Command4_Click; the focus is watched here, whatever the button's class.
class CalculatorLink : public QObject {
  Q_OBJECT

 public:
  // Command4 lies in frame1, frame1 in mainWindow's client area.
  CalculatorLink(QWidget* mainWindow, QWidget* frame1, QWidget* command4, QLineEdit* txtFileLength);

  Calculator* Window() const { return calculator_; }

  // Screen position of the calculator's outer top-left corner.
  QPoint PlacementPoint() const;

  void Command4_GotFocus();
  void Command4_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* mainWindow_;
  QWidget* frame1_;
  QWidget* command4_;
  QLineEdit* txtFileLength_;
  QPointer<Calculator> calculator_;
};

}  // namespace velto
