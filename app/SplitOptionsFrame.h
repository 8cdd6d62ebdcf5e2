#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velto {

class ButtonEx;

// The split's options, folded away below the main frame until asked for:
// recovery disks, where the pieces go, sizes that fit media and a number of
// equal parts; and the check of a set. It only holds the choices; the window reads them when it
// splits and writes a chosen size into its own size box.
class SplitOptionsFrame : public QGroupBox {
  Q_OBJECT

 public:
  using NewButton = std::function<ButtonEx*()>;
  SplitOptionsFrame(QWidget* parent, const NewButton& newButton);

  std::array<QLabel*, 4> Labels{};
  QSpinBox* txtRecovery = nullptr;
  QLineEdit* txtOutputFolder = nullptr;
  ButtonEx* cmdOutputFolder = nullptr;
  QComboBox* cboSizes = nullptr;
  QSpinBox* txtParts = nullptr;
  ButtonEx* cmdParts = nullptr;
  // Checks the set named in the name box (the window runs it).
  ButtonEx* cmdCheck = nullptr;

  // The frame's controls in their tab order.
  std::array<QWidget*, 7> TabOrder() const;

  int RecoveryCount() const;
  // Empty: beside the file.
  QString OutputFolder() const;

 signals:
  // A size was chosen from the list.
  void SizeChosen(std::int64_t bytes);
  // The equal parts' button was pressed.
  void PartsChosen(int parts);

 private:
  void CreateControls(const NewButton& newButton);
  void NameForScreenReaders();
  void ChooseOutputFolder();
};

}  // namespace velto
