#pragma once

#include <QFrame>
#include <QPointer>
#include <array>
#include <cstdint>

#include "calculator/CalculatorButtons.h"
#include "platform/toolkit/AmbientProperties.h"
#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorView.h"

class QLabel;
class QLineEdit;

namespace velto {

// The calculator window: a readout, eighteen buttons and a one-pixel focus
// strip in a thin border, with no title bar and no task-bar entry. It only
// routes clicks and typed characters to the engine and shows what the engine
// writes; placing and seeding it is the main window's business
// (CalculatorLink).
//
// Typed characters are previewed: the window's key map sees each one before
// the focused control does, and the character still goes on to that control.
class Calculator : public QFrame, private CalculatorView {
  Q_OBJECT

 public:
  // Loads the window hidden; owner keeps it above itself and deletes it.
  explicit Calculator(QWidget* owner = nullptr);

  // Where "=" writes the readout: the main window's size box.
  void SetSizeBox(QLineEdit* box);

  const CalculatorState& State() const { return engine_.State(); }

  // The readout label's caption; the main window seeds it.
  QString ReadoutCaption() const override;
  void SetReadoutCaption(const QString& text) override;

  // Controls, as the window is designed. The client area lies inside the
  // border; every position below is within it.
  QWidget* ClientArea = nullptr;
  QLabel* Readout = nullptr;
  std::array<CalculatorButton*, 10> Number{};
  std::array<CalculatorButton*, 5> Operator{};
  CalculatorButton* Decimal = nullptr;
  CalculatorButton* Cancel = nullptr;
  CalculatorButton* ButtonEx1 = nullptr;  // backspace
  QWidget* Picture1 = nullptr;            // holds the focus, shows nothing

  // Handlers.
  void Form_Load();
  void Number_Click(std::int16_t index);
  void Decimal_Click();
  void Operator_Click(std::int16_t index);
  void ButtonEx1_Click();
  void Cancel_Click();
  // The key map, run for every character typed while the window is active.
  void Form_KeyPress(std::int16_t KeyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What the engine asks of the window.
  QString NumberCaption(std::int16_t index) const override;
  QString OperatorCaption(std::int16_t index) const override;
  void SetSizeBoxText(const QString& text) override;
  void FocusStrip() override;
  void HideWindow() override;
  void Message(const QString& prompt, int style, const QString& title) override;

  void CreateControls();
  void LoadButtonSettings();
  void NameKeys();
  void ConnectHandlers();

  CalculatorEngine engine_{*this};
  AmbientProperties host_;  // what the buttons read of their host
  QPointer<QLineEdit> sizeBox_;
};

}  // namespace velto
