#include "app/JobWorker.h"

#include <QMetaObject>

#include "platform/dialogs/MsgBox.h"

namespace velto {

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
  boxes_.clear();
  thread_ = std::thread([this, job = std::move(job)] {
    {
      const ThreadMsgBoxHandler collect([this](const QString& prompt, int style, const QString& title) {
        boxes_.push_back(Box{prompt, style, title});
      });
      job(*relay_);
    }
    QMetaObject::invokeMethod(this, &JobWorker::JobDone, Qt::QueuedConnection);
  });
  return true;
}

void JobWorker::Cancel() {
  if (busy_) relay_->RequestCancel();
}

bool JobWorker::OutcomeWarns() const { return !boxes_.empty() && boxes_.back().style == vbExclamation; }

void JobWorker::JobDone() {
  thread_.join();
  copying_ = false;
  emit Ended();
  // Taken out first: a box runs an event loop, and nothing in it may see a
  // half-shown list.
  const std::vector<Box> boxes = std::move(boxes_);
  boxes_.clear();
  for (const Box& box : boxes) {
    if (showBox_) {
      showBox_(box.prompt, box.style, box.title);
    } else {
      MsgBox(box.prompt, box.style, box.title);
    }
  }
  busy_ = false;
  emit Finished();
}

}  // namespace velto
