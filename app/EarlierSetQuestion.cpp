/*
 * Shows a modal question titled with the application's name, with its two answers from
 * AddSafeAnswers. It returns whether the delete answer was the one clicked.
 */
#include "app/EarlierSetQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/SafeQuestion.h"
#include "common/ApplicationTitle.h"

namespace velto {

bool AskDeleteEarlierSet(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, owner);
  QPushButton* replace = AddSafeAnswers(
      box, QStringLiteral("EarlierSetQuestion"),
      {QCoreApplication::translate("velto::EarlierSetQuestion", "&Delete and Split"), QStringLiteral("cmdDeleteAndSplit")},
      {QCoreApplication::translate("velto::EarlierSetQuestion", "&Keep Them"), QStringLiteral("cmdKeepEarlierSet")});
  box.exec();
  // Only a click on the delete button returns true; the keep button, Esc or the close box all give
  // false.
  return box.clickedButton() == replace;
}

}  // namespace velto
