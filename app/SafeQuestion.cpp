/*
 * Gives a plain-text message box a destructive button and a keeping one. The keeping button
 * becomes the default and escape button, and the destructive one is returned for comparison.
 */
#include "app/SafeQuestion.h"

#include <QMessageBox>
#include <QPushButton>

namespace velto {

QPushButton* AddSafeAnswers(QMessageBox& box, const QString& name, const Answer& act, const Answer& keep) {
  box.setObjectName(name);
  box.setTextFormat(Qt::PlainText);
  QPushButton* acting = box.addButton(act.caption, QMessageBox::DestructiveRole);
  QPushButton* keeping = box.addButton(keep.caption, QMessageBox::RejectRole);
  acting->setObjectName(act.name);
  keeping->setObjectName(keep.name);
  box.setDefaultButton(keeping);
  box.setEscapeButton(keeping);
  return acting;
}

}  // namespace velto
