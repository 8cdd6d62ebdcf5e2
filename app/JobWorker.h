#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/JobRelay.h"
#include "engine/base/JobReport.h"

namespace velto {

// Runs one split or join at a time on a thread of its own, so that the
// window's event loop keeps running. The job's report comes back to the
// window's thread once the job has ended, and its messages are shown there
// as boxes, in order: by then the job holds nothing open.
class JobWorker : public QObject {
  Q_OBJECT

 public:
  using Job = std::function<JobReport(JobObserver& observer)>;

  explicit JobWorker(QObject* parent = nullptr);
  // A job still running is cancelled and waited for; its report is dropped,
  // as there is no window left to show it.
  ~JobWorker() override;

  // From Start until Finished.
  bool Busy() const { return busy_; }
  // From Start until Ended: the job's work, without its boxes.
  bool Copying() const { return copying_; }
  // Starts `job`; false, and nothing started, while another is going.
  bool Start(Job job);
  // What the running job reports; valid from Start until the next Start.
  JobRelay* Relay() const { return relay_.get(); }
  // Asks the running job to stop; it then keeps nothing.
  void Cancel();
  // While Ended is emitted: what the job's last box says, and whether it warns.
  QString OutcomeText() const;
  bool OutcomeWarns() const;
  // While Finished is emitted: the question the job stopped to have asked,
  // before writing anything; empty when it ran its course.
  QString Question() const { return question_; }
  // Shows each of the job's boxes; MsgBox unless the window wants more of one.
  // The title is the application's.
  using BoxShower = std::function<void(const QString& prompt, int style, const QString& title)>;
  void SetBoxShower(BoxShower shower) { showBox_ = std::move(shower); }

 signals:
  // The copying is over; the job's boxes follow.
  void Ended();
  // The job's boxes have been shown and closed.
  void Finished();

 private:
  void JobDone();

  std::unique_ptr<JobRelay> relay_;
  JobReport report_;  // written by the job's thread until it ends
  QString question_;
  BoxShower showBox_;
  std::thread thread_;
  bool busy_ = false;
  bool copying_ = false;
};

}  // namespace velto
