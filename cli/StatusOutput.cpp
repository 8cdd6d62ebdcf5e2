/*
 * Routes standard error through one sink under one mutex, so a worker thread's progress and our
 * messages do not interleave. Progress remembers the line it drew in shown_, and every Message,
 * Plain or EndProgress blanks that line first, leaving the cursor at column 0. Paragraphs and
 * OneLine flatten a box's text into one line per paragraph.
 */
#include "cli/StatusOutput.h"

#include <unistd.h>

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace velto {

StatusOutput::StatusOutput(Sink sink, bool terminal) : sink_(std::move(sink)), terminal_(terminal) {}

StatusOutput& StatusOutput::StandardError() {
  // Made once, on the first call, and shared by every caller; each write is flushed at once.
  static StatusOutput output(
      [](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
        std::fflush(stderr);
      },
      isatty(STDERR_FILENO) == 1);
  return output;
}

void StatusOutput::Message(const QString& text) {
  // Every public method takes the lock; ClearProgressLocked relies on it being held.
  const std::lock_guard lock(mutex_);
  ClearProgressLocked();
  QString lines;
  for (const QString& paragraph : Paragraphs(text)) lines += QStringLiteral("velto-splitter: ") + paragraph + u'\n';
  sink_(lines.toLocal8Bit());
}

void StatusOutput::Plain(const QString& line) {
  const std::lock_guard lock(mutex_);
  ClearProgressLocked();
  sink_((line + u'\n').toLocal8Bit());
}

void StatusOutput::Progress(const QString& line) {
  const std::lock_guard lock(mutex_);
  // An unchanged line is not redrawn.
  if (!terminal_ || line == shown_) return;
  // Blanks over whatever the longer line before left behind.
  const qsizetype tail = std::max<qsizetype>(0, shown_.size() - line.size());
  // Shown "Reading 100%" (12) then "Done 5%" (7): tail 5, so five blanks erase the rest and five
  // backspaces return the cursor to the end of the new line.
  sink_((u'\r' + line + QString(tail, u' ') + QString(tail, u'\b')).toLocal8Bit());
  shown_ = line;
}

void StatusOutput::EndProgress() {
  const std::lock_guard lock(mutex_);
  ClearProgressLocked();
}

void StatusOutput::ClearProgressLocked() {
  if (shown_.isEmpty()) return;
  // The second "\r" leaves the cursor at column 0 for the next text.
  sink_((u'\r' + QString(shown_.size(), u' ') + u'\r').toLocal8Bit());
  shown_.clear();
}

QStringList Paragraphs(const QString& text) {
  // "\r\n" is one line break, so "a\r\nb" is one paragraph.
  static const QRegularExpression blankLine(QStringLiteral("(?:\r\n|\n)[ \t]*(?:\r\n|\n)"));
  QStringList paragraphs;
  for (const QString& part : text.split(blankLine)) {
    const QString line = OneLine(part);
    if (!line.isEmpty()) paragraphs << line;
  }
  // Even an empty message is a line: something happened.
  if (paragraphs.isEmpty()) paragraphs << QString();
  return paragraphs;
}

QString OneLine(const QString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
  // Only blanks and tabs beside a break are absorbed; other spacing stays.
  return QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

}  // namespace velto
