#include "app/EarlierSetQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/ApplicationTitle.h"

namespace velto {

bool AskDeleteEarlierSet(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, owner);
  box.setObjectName(QStringLiteral("EarlierSetQuestion"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* replace = box.addButton(QCoreApplication::translate("velto::EarlierSetQuestion", "&Delete and Split"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(QCoreApplication::translate("velto::EarlierSetQuestion", "&Keep Them"), QMessageBox::RejectRole);
  replace->setObjectName(QStringLiteral("cmdDeleteAndSplit"));
  keep->setObjectName(QStringLiteral("cmdKeepEarlierSet"));
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace velto
