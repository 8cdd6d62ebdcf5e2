/*
 * Draws the command line's progress line from two threads sharing one mutex: the job's thread
 * through Progress and the refresher thread through Refresh, which also passes the interrupt flag
 * on to the cancellation. Both draw through DrawLocked, and ProgressLine fits the words to the
 * width.
 */
#include "cli/CliObserver.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace velto {

namespace {

constexpr qsizetype kWidth = 79;
// Less of the name than this and the figures give way to it.
constexpr qsizetype kNameRoom = 20;
constexpr qsizetype kShortestName = 5;

// A 20-character text at width 11 keeps its first 4 characters, "..." and its last 4; ProgressLine
// passes at least kShortestName, so the head is never negative.
QString ElidedInMiddle(const QString& text, qsizetype width) {
  if (text.size() <= width) return text;
  const qsizetype head = (width - 3) / 2;
  return text.left(head) + QStringLiteral("...") + text.right(width - 3 - head);
}

// Empty parts are left out, so a cleared figure leaves no stray comma, and with none left the line
// ends at the name.
QString Figures(const QStringList& parts) {
  QStringList shown;
  for (const QString& part : parts) {
    if (!part.isEmpty()) shown << part;
  }
  return shown.isEmpty() ? QString() : QStringLiteral(": ") + shown.join(QStringLiteral(", "));
}

}  // namespace

// The refresher thread starts here; being the last member, it is built after everything Refresh
// reads.
CliObserver::CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted, std::int64_t sourceLength)
    : output_(output), interrupted_(interrupted), sourceLength_(sourceLength), refresher_([this] { Refresh(); }) {}

// Stopping is set under the lock and the thread woken, so it leaves its wait at once; it is joined
// before the members it reads are destroyed.
CliObserver::~CliObserver() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  refresher_.join();
}

void CliObserver::Progress(const JobProgress& progress) {
  const std::lock_guard lock(mutex_);
  latest_ = progress;
  undrawn_ = true;
  const Clock::time_point now = Clock::now();
  if (now - drawn_ >= kRedrawEvery) DrawLocked(now);
}

bool CliObserver::CancelRequested() const { return interrupted_.load(); }

void CliObserver::Refresh() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kRedrawEvery);
    // A signal handler may only set a flag: the job's waits hear of it here.
    if (interrupted_.load()) Cancellation().Cancel();
    if (stopping_ || !latest_) continue;
    const Clock::time_point now = Clock::now();
    if (undrawn_ || now - drawn_ >= kRefreshEvery) DrawLocked(now);
  }
}

void CliObserver::DrawLocked(Clock::time_point now) {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const JobProgress& progress = *latest_;
  // Once a report passes the file's length, the first draw that sees it stamps the second
  // reading's start, which inReading counts from.
  const bool twoReadings = sourceLength_ > 0 && progress.bytesTotal > sourceLength_;
  if (twoReadings && progress.bytesDone >= sourceLength_ && !secondReading_) secondReading_ = now;
  const milliseconds elapsed = duration_cast<milliseconds>(now - start_);
  const milliseconds inReading = duration_cast<milliseconds>(now - secondReading_.value_or(start_));
  output_.Progress(ProgressLine(twoReadings ? WordReadings(progress, sourceLength_, elapsed, inReading)
                                            : WordProgress(progress, elapsed)));
  drawn_ = now;
  undrawn_ = false;
}

ProgressWording WordReadings(const JobProgress& progress, std::int64_t sourceLength, std::chrono::milliseconds elapsed,
                             std::chrono::milliseconds inReading) {
  ProgressWording words = WordProgress(progress, elapsed);
  const bool second = progress.bytesDone >= sourceLength;
  JobProgress reading = progress;
  reading.bytesTotal = sourceLength;
  if (second) reading.bytesDone = progress.bytesDone - sourceLength;
  const ProgressWording own = WordProgress(reading, inReading);
  words.amount = own.amount;
  words.speed = own.speed;
  if (second) words.disk = QCoreApplication::translate("velto::CliObserver", "recovery");
  return words;
}

// Room is 79 less the verb, a space and the figures; the amount, the speed and the disk are
// cleared in turn only while room is short of the name, capped at 20 characters, and the name is
// then shortened to the room left, never under 5.
QString ProgressLine(const ProgressWording& words) {
  // The order they give way in: the amount first, the disk last.
  QString amount = words.amount;
  QString speed = words.speed;
  QString disk = words.disk;
  const auto tail = [&] { return Figures({disk, words.percent, amount, speed, words.timeLeft}); };
  const auto room = [&] { return kWidth - words.verb.size() - 1 - tail().size(); };
  const qsizetype wanted = std::min(words.fileName.size(), kNameRoom);
  for (QString* part : {&amount, &speed, &disk}) {
    if (room() >= wanted) break;
    part->clear();
  }
  return words.verb + u' ' + ElidedInMiddle(words.fileName, std::max(room(), kShortestName)) + tail();
}

void CliObserver::Note(const QString& text) { output_.Message(text); }

}  // namespace velto
