#include "app/QuitQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/JobWorker.h"
#include "app/SafeQuestion.h"
#include "common/ApplicationTitle.h"

namespace velto {

namespace {

QString QuestionText(JobProgress::Kind kind) {
  switch (kind) {
    case JobProgress::Kind::Split:
      return QCoreApplication::translate("velto::QuitQuestion", "A split is running. Stop it and quit?");
    case JobProgress::Kind::Join:
      return QCoreApplication::translate("velto::QuitQuestion", "A join is running. Stop it and quit?");
    case JobProgress::Kind::Verify:
      return QCoreApplication::translate("velto::QuitQuestion", "A verify is running. Stop it and quit?");
  }
  return {};
}

// A result no button gives: the box was closed because the job ended.
constexpr int kWithdrawn = 0x7fff0001;

}  // namespace

QuitAnswer AskStopAndQuit(QWidget* owner, JobProgress::Kind kind, JobWorker& jobs) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), QuestionText(kind), QMessageBox::NoButton, owner);
  QPushButton* stop = AddSafeAnswers(
      box, QStringLiteral("QuitQuestion"),
      {QCoreApplication::translate("velto::QuitQuestion", "&Stop and Quit"), QStringLiteral("cmdStopAndQuit")},
      {QCoreApplication::translate("velto::QuitQuestion", "&Keep Working"), QStringLiteral("cmdKeepWorking")});
  // Ended comes before the job's boxes, so its outcome never opens over the
  // question. The connection goes with the box.
  QObject::connect(&jobs, &JobWorker::Ended, &box, [&box] { box.done(kWithdrawn); });
  if (!jobs.Busy()) return QuitAnswer::JobEnded;
  if (box.exec() == kWithdrawn) return QuitAnswer::JobEnded;
  return box.clickedButton() == stop ? QuitAnswer::StopAndQuit : QuitAnswer::KeepWorking;
}

}  // namespace velto
