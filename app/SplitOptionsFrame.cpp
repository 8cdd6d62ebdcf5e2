/*
 * Builds the split options group: a recovery-disk count, an output folder with a browse button, a
 * list of sizes that fit media, an equal-parts count with its button, and the check button. Every
 * control is placed in twips through Place, and every button comes from the caller's factory.
 * Choosing a size or pressing the parts button only emits SizeChosen or PartsChosen for the window
 * to act on. RecoveryCount and OutputFolder are read back when the window splits. cmdCheck gets no
 * connection here, so the window must wire it.
 */
#include "app/SplitOptionsFrame.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/TwipsPlacement.h"
#include "buttonex/ButtonEx.h"
#include "engine/base/PieceLayout.h"
#include "engine/split/SizePresets.h"

namespace velto {

namespace {

constexpr int kMostRecoveryDisks = 255;

}  // namespace

SplitOptionsFrame::SplitOptionsFrame(QWidget* parent, const NewButton& newButton)
    : QGroupBox(tr("Options"), parent) {
  setObjectName(QStringLiteral("Frame2"));
  CreateControls(newButton);
  NameForScreenReaders();
  // activated comes only from the user, so setting the index to -1 in CreateControls sends
  // nothing. The item's data is the byte count stored with it: an item built with 1000000 bytes
  // emits SizeChosen(1000000).
  connect(cboSizes, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) emit SizeChosen(cboSizes->itemData(index).toLongLong());
  });
  // Sends the count as it stands when pressed, always within 1 to kMostPieces because of the spin
  // box's range.
  connect(cmdParts, &ButtonEx::Click, this, [this] { emit PartsChosen(txtParts->value()); });
  connect(cmdOutputFolder, &ButtonEx::Click, this, &SplitOptionsFrame::ChooseOutputFolder);
}

// Rows as in the main frame: labels at 120 twips, boxes at 1560.
void SplitOptionsFrame::CreateControls(const NewButton& newButton) {
  // Rows are 360 twips apart: boxes start at 240, 600, 960 and 1320, and each label sits 30 twips
  // lower than its box.
  Labels[0] = Place(new QLabel(tr("Recovery disks:")), this, 120, 270, 1395, 195);
  txtRecovery = Place(new QSpinBox, this, 1560, 240, 855, 285,
                      tr("Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt"));
  // 0 means no recovery disks.
  txtRecovery->setRange(0, kMostRecoveryDisks);

  Labels[1] = Place(new QLabel(tr("Pieces go to:")), this, 120, 630, 1395, 195);
  txtOutputFolder = Place(new QLineEdit, this, 1560, 600, 3375, 285,
                          tr("The Folder In Which The Splitted Files Folder Is Made"));
  txtOutputFolder->setPlaceholderText(tr("Beside the file"));
  cmdOutputFolder = Place(newButton(), this, 4920, 600, 375, 285, tr("Browse For A Folder For The Pieces"));

  Labels[2] = Place(new QLabel(tr("Sizes that fit:")), this, 120, 990, 1395, 195);
  cboSizes = Place(new QComboBox, this, 1560, 960, 3735, 285, tr("Writes A Size That Fits The Medium Into The Size Box"));
  for (const SizePreset& preset : SizePresets()) {
    // The shown text adds the exact byte count in brackets. The data keeps it as a qlonglong so
    // the activated handler can read it back with toLongLong.
    cboSizes->addItem(SizePresetLabel(preset) + QStringLiteral(" (%1)").arg(preset.bytes),
                      QVariant::fromValue<qlonglong>(preset.bytes));
  }
  cboSizes->setPlaceholderText(tr("Choose a size"));
  // No preset starts selected, so the placeholder shows until the user picks one.
  cboSizes->setCurrentIndex(-1);

  Labels[3] = Place(new QLabel(tr("Equal parts:")), this, 120, 1350, 1395, 195);
  txtParts = Place(new QSpinBox, this, 1560, 1320, 855, 285, tr("How Many Pieces Of One Size"));
  // The count starts at 2, the smallest split that yields more than one piece.
  txtParts->setRange(1, kMostPieces);
  txtParts->setValue(2);
  cmdParts = Place(newButton(), this, 2520, 1320, 1215, 285,
                   tr("Writes The Size That Cuts The File Into That Many Pieces Into The Size Box"));
  cmdCheck = Place(newButton(), this, 4080, 1320, 1215, 285,
                   tr("Checks The Pieces Of The Named Set And Offers To Repair Them"));

  // Buddies tie each label to its control, both for the label's shortcut and for screen readers.
  Labels[0]->setBuddy(txtRecovery);
  Labels[1]->setBuddy(txtOutputFolder);
  Labels[2]->setBuddy(cboSizes);
  Labels[3]->setBuddy(txtParts);
  for (QLabel* label : Labels) label->setFocusPolicy(Qt::NoFocus);
  txtRecovery->setObjectName(QStringLiteral("txtRecovery"));
  txtOutputFolder->setObjectName(QStringLiteral("txtOutputFolder"));
  cboSizes->setObjectName(QStringLiteral("cboSizes"));
  txtParts->setObjectName(QStringLiteral("txtParts"));
}

void SplitOptionsFrame::NameForScreenReaders() {
  txtRecovery->setAccessibleName(tr("Recovery disks"));
  txtOutputFolder->setAccessibleName(tr("Pieces go to"));
  cmdOutputFolder->setAccessibleName(tr("Choose folder for the pieces"));
  cboSizes->setAccessibleName(tr("Sizes that fit"));
  txtParts->setAccessibleName(tr("Equal parts"));
  cmdParts->setAccessibleName(tr("Set size for equal parts"));
  cmdCheck->setAccessibleName(tr("Check the pieces"));
}

// Row by row and left to right, so tabbing follows the layout.
std::array<QWidget*, 7> SplitOptionsFrame::TabOrder() const {
  return {txtRecovery, txtOutputFolder, cmdOutputFolder, cboSizes, txtParts, cmdParts, cmdCheck};
}

int SplitOptionsFrame::RecoveryCount() const { return txtRecovery->value(); }

QString SplitOptionsFrame::OutputFolder() const { return txtOutputFolder->text(); }

void SplitOptionsFrame::ChooseOutputFolder() {
  // Qt's own dialog, as for files: the same everywhere.
  const QString chosen = QFileDialog::getExistingDirectory(
      window(), tr("Folder For The Pieces"), txtOutputFolder->text(),
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  // Cancelling gives an empty string, which leaves the typed folder as it was.
  if (!chosen.isEmpty()) txtOutputFolder->setText(chosen);
}

}  // namespace velto
