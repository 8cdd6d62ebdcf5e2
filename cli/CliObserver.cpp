#include "cli/CliObserver.h"

#include <QStringList>
#include <algorithm>

namespace velto {

namespace {

constexpr qsizetype kWidth = 79;
// Less of the name than this and the figures give way to it.
constexpr qsizetype kNameRoom = 20;
constexpr qsizetype kShortestName = 5;

QString ElidedInMiddle(const QString& text, qsizetype width) {
  if (text.size() <= width) return text;
  const qsizetype head = (width - 3) / 2;
  return text.left(head) + QStringLiteral("...") + text.right(width - 3 - head);
}

QString Figures(const QStringList& parts) {
  QStringList shown;
  for (const QString& part : parts) {
    if (!part.isEmpty()) shown << part;
  }
  return shown.isEmpty() ? QString() : QStringLiteral(": ") + shown.join(QStringLiteral(", "));
}

}  // namespace

CliObserver::CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted)
    : output_(output), interrupted_(interrupted) {}

void CliObserver::Progress(const JobProgress& progress) {
  const Clock::time_point now = Clock::now();
  if (drawnOnce_ && now - drawn_ < kRedrawEvery) return;
  drawnOnce_ = true;
  drawn_ = now;
  output_.Progress(ProgressLine(WordProgress(progress, std::chrono::duration_cast<std::chrono::milliseconds>(now - start_))));
}

bool CliObserver::CancelRequested() const { return interrupted_.load(); }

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
