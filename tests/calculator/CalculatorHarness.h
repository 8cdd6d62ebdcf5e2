#pragma once

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <memory>

#include "calculator/Calculator.h"
#include "calculator/CalculatorLink.h"
#include "common/NumberText.h"
#include "common/Variant.h"
#include "tests/support/Locales.h"

namespace velto {

// What the calculator tests share: texts under the locale in force, a short
// description of a register, and a main window of real widgets laid out like
// the program's whose size box does no checking of its own, so a test sees
// exactly what the calculator writes into it.


// "empty", "number 8" or "text 5." (numbers written as the program writes them).
inline QString Describe(const Variant& value) {
  switch (value.Type()) {
    case VariantType::Empty:
      return QStringLiteral("empty");
    case VariantType::Double:
      return QStringLiteral("number ") + *value.ToText();
    case VariantType::String:
      return QStringLiteral("text ") + *value.ToText();
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Single:
    case VariantType::Boolean:
    case VariantType::Object:
      break;
  }
  return QStringLiteral("unexpected kind");
}

// Frame1 at 120, 113 twips in the client area, Command4 at 2160, 600 in the
// frame with a height of 285, the size box beside it: the main window's
// layout in whole pixels.
struct StandInMainWindow {
  explicit StandInMainWindow(const QString& sizeText = QStringLiteral("1457644")) {
    window.setFixedSize(377, 120);
    Frame1 = new QGroupBox(QStringLiteral("Split Module"), &window);
    Frame1->setGeometry(8, 8, 361, 105);
    txtFileLength = new QLineEdit(sizeText, Frame1);
    txtFileLength->setGeometry(64, 40, 81, 19);
    Command4 = new QPushButton(Frame1);
    Command4->setGeometry(144, 40, 25, 19);
    link = new CalculatorLink(&window, Frame1, Command4, txtFileLength);
    QObject::connect(Command4, &QPushButton::clicked, link, &CalculatorLink::Command4_Click);
  }

  Calculator& calculator() const { return *link->Window(); }

  QWidget window;
  QGroupBox* Frame1 = nullptr;
  QLineEdit* txtFileLength = nullptr;
  QPushButton* Command4 = nullptr;
  CalculatorLink* link = nullptr;
};

// One input of a test sequence:
//   0-9 . + - * / =  a click on that button of the calculator
//   <                a click on the backspace button
//   C                a click on "C"
//   S                the calculator button's click (shows and seeds)
//   F                the calculator button taking the focus
//   E                the Esc key typed into the calculator
inline void Press(CalculatorLink& link, char input) {
  Calculator& calculator = *link.Window();
  static const char operators[] = "+-*/=";
  if (input >= '0' && input <= '9') {
    QTest::mouseClick(calculator.Number[input - '0'], Qt::LeftButton);
  } else if (input != '\0' && std::strchr(operators, input)) {
    QTest::mouseClick(calculator.Operator[std::strchr(operators, input) - operators], Qt::LeftButton);
  } else if (input == '.') {
    QTest::mouseClick(calculator.Decimal, Qt::LeftButton);
  } else if (input == '<') {
    QTest::mouseClick(calculator.ButtonEx1, Qt::LeftButton);
  } else if (input == 'C') {
    QTest::mouseClick(calculator.Cancel, Qt::LeftButton);
  } else if (input == 'S') {
    link.Command4_Click();
  } else if (input == 'F') {
    link.Command4_GotFocus();
  } else if (input == 'E') {
    QTest::keyClick(calculator.windowHandle(), Qt::Key_Escape);
  } else {
    ADD_FAILURE() << "unknown test input " << input;
  }
}

inline void Press(StandInMainWindow& main, char input) { Press(*main.link, input); }

inline void PressAll(CalculatorLink& link, const char* inputs) {
  for (const char* input = inputs; *input; ++input) Press(link, *input);
}

inline void PressAll(StandInMainWindow& main, const char* inputs) { PressAll(*main.link, inputs); }

}  // namespace velto
