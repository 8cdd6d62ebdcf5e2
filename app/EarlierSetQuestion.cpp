#include "app/EarlierSetQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "common/ApplicationTitle.h"

namespace velto {

bool AskDeleteEarlierSet(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, owner);
  box.setObjectName(QStringLiteral("EarlierSetQuestion"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* replace = box.addButton(QStringLiteral("&Delete and Split"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(QStringLiteral("&Keep Them"), QMessageBox::RejectRole);
  replace->setObjectName(QStringLiteral("cmdDeleteAndSplit"));
  keep->setObjectName(QStringLiteral("cmdKeepEarlierSet"));
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace velto
