/*
 * Runs a job on its own std::thread, which fills report_ through the relay. When the job returns,
 * JobDone is queued back to this object's thread. JobDone joins the thread, emits Ended, shows the
 * messages as boxes and emits Finished. busy_ refuses a second Start until then.
 */
#include "app/JobWorker.h"

#include <QMetaObject>

#include "common/ApplicationTitle.h"
#include "platform/dialogs/MsgBox.h"

namespace velto {

namespace {

int StyleOf(const JobMessage& message) { return message.warns() ? vbExclamation : vbInformation; }

}  // namespace

JobWorker::JobWorker(QObject* parent) : QObject(parent) {}

JobWorker::~JobWorker() {
  if (thread_.joinable()) {
    relay_->RequestCancel();
    thread_.join();
  }
}

bool JobWorker::Start(Job job) {
  if (busy_) return false;
  busy_ = true;
  copying_ = true;
  relay_ = std::make_unique<JobRelay>();
  report_ = {};
  // The lambda captures this, so the object must outlive the thread; the destructor's join keeps
  // that.
  thread_ = std::thread([this, job = std::move(job)] {
    report_ = job(*relay_);
    QMetaObject::invokeMethod(this, &JobWorker::JobDone, Qt::QueuedConnection);
  });
  return true;
}

void JobWorker::Cancel() {
  if (busy_) relay_->RequestCancel();
}

QString JobWorker::OutcomeText() const {
  const JobMessage* outcome = report_.Outcome();
  return outcome ? outcome->BoxText() : QString();
}

bool JobWorker::OutcomeWarns() const {
  const JobMessage* outcome = report_.Outcome();
  return outcome && outcome->warns();
}

void JobWorker::JobDone() {
  // Joining first means report_ is read only after the job's thread has stopped writing it.
  thread_.join();
  copying_ = false;
  emit Ended();
  // Taken out first: a box runs an event loop, and nothing in it may see a
  // half-shown list.
  const std::vector<JobMessage> messages = std::exchange(report_.messages, {});
  question_ = std::exchange(report_.question, {});
  for (const JobMessage& message : messages) {
    if (showBox_) {
      showBox_(message.BoxText(), StyleOf(message), ApplicationTitle());
    } else {
      MsgBox(message.BoxText(), StyleOf(message));
    }
  }
  // busy_ clears only after every box has closed, so Start stays refused while one is open.
  busy_ = false;
  emit Finished();
}

}  // namespace velto
