#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/CancelToken.h"
#include "engine/base/FileFailure.h"

namespace velto {

// A bounded queue of work served by threads of its own:
//
//   Worker worker(threads, depth);
//   worker.Submit(work, cancel)   waits while `depth` jobs wait already
//   worker.Finish(cancel)         every job ended: whether none failed
//   worker.Abandon()              waiting jobs dropped, running ones told to stop
//
// Work is a callable `std::optional<FileFailure>(const Worker::Stop&)`. It
// may own what it needs (a file to flush and close): a job dropped unrun is
// destroyed, which releases it. Jobs start in the order given, and with one
// thread they also end in that order. The first failure is kept, later ones
// are dropped. A wait ends at once when its CancelToken is cancelled.
// Where no thread can be had (or none is asked for) each job runs on the
// caller's thread, within Submit.
//
// An owner whose work uses its members calls Abandon() in its destructor:
// the members go only after that body, whatever their order, and no job runs
// once Abandon has returned.
class Worker final : private CancelToken::Wakeable {
 public:
  // What a running job asks between slices of its work: true once the worker
  // is abandoned (and, for a job run in Submit, once the cancel came).
  class Stop {
   public:
    bool Requested() const { return abandoned_.load() || (cancel_ && cancel_->Cancelled()); }

   private:
    friend class Worker;
    Stop(const std::atomic<bool>& abandoned, const CancelToken* cancel) : abandoned_(abandoned), cancel_(cancel) {}
    const std::atomic<bool>& abandoned_;
    const CancelToken* cancel_;
  };

  Worker(std::size_t threads, std::size_t depth);
  ~Worker();  // abandons, then joins its threads
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Queues `work`, waiting while the queue is full. False, the work dropped,
  // when the cancel came first or the worker was abandoned.
  template <typename Work>
  bool Submit(Work work) {
    return Enqueue(Wrap(std::move(work)), nullptr);
  }
  template <typename Work>
  bool Submit(Work work, const CancelToken& cancel) {
    return Enqueue(Wrap(std::move(work)), &cancel);
  }

  // Waits until every job given has ended: nothing when the cancel came
  // first, else whether none failed. `progressed` is called on the waiting
  // thread whenever a job has reported progress since.
  std::optional<bool> Finish() { return Finish(nullptr, {}); }
  std::optional<bool> Finish(const CancelToken& cancel, const std::function<void()>& progressed = {}) {
    return Finish(&cancel, progressed);
  }
  // From a job: its progress is worth showing.
  void Progressed();

  bool Failed() const;
  FileFailure FirstFailure() const;

  // Drops what waits, tells what runs to stop and waits for it to end. For
  // good: later work is dropped at once.
  void Abandon();

 private:
  class Job {
   public:
    virtual ~Job() = default;
    virtual std::optional<FileFailure> Run(const Stop& stop) = 0;
  };
  template <typename Work>
  class JobOf final : public Job {
   public:
    explicit JobOf(Work work) : work_(std::move(work)) {}
    std::optional<FileFailure> Run(const Stop& stop) override { return work_(stop); }

   private:
    Work work_;
  };
  template <typename Work>
  static std::unique_ptr<Job> Wrap(Work work) {
    return std::make_unique<JobOf<Work>>(std::move(work));
  }

  bool Enqueue(std::unique_ptr<Job> job, const CancelToken* cancel);
  bool RunHere(std::unique_ptr<Job> job, const CancelToken* cancel);
  std::optional<bool> Finish(const CancelToken* cancel, const std::function<void()>& progressed);
  void Serve();
  void Wake() override;
  // Lock held.
  void Record(const std::optional<FileFailure>& failure);
  bool Idle() const { return queue_.empty() && running_ == 0; }

  const std::size_t depth_;
  std::atomic<bool> abandoned_{false};
  mutable std::mutex mutex_;
  std::condition_variable work_;     // the threads: a job, or closing
  std::condition_variable changed_;  // the callers: room, idle, progress, cancel
  std::deque<std::unique_ptr<Job>> queue_;
  std::size_t running_ = 0;
  std::uint64_t progress_ = 0;
  bool failed_ = false;
  FileFailure firstFailure_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace velto
