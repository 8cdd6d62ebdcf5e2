#include "app/QuitQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "common/ApplicationTitle.h"

namespace velto {

namespace {

QString QuestionText(JobProgress::Kind kind) {
  switch (kind) {
    case JobProgress::Kind::Split:
      return QStringLiteral("A split is running. Stop it and quit?");
    case JobProgress::Kind::Join:
      return QStringLiteral("A join is running. Stop it and quit?");
    case JobProgress::Kind::Verify:
      return QStringLiteral("A verify is running. Stop it and quit?");
  }
  return {};
}

}  // namespace

bool AskStopAndQuit(QWidget* owner, JobProgress::Kind kind) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), QuestionText(kind), QMessageBox::NoButton, owner);
  box.setObjectName(QStringLiteral("QuitQuestion"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* stop = box.addButton(QStringLiteral("&Stop and Quit"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(QStringLiteral("&Keep Working"), QMessageBox::RejectRole);
  stop->setObjectName(QStringLiteral("cmdStopAndQuit"));
  keep->setObjectName(QStringLiteral("cmdKeepWorking"));
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == stop;
}

}  // namespace velto
