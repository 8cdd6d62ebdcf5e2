#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

namespace velto {

// Standard error of the command line: messages one line each, prefixed with
// the program's name, and a progress line that is redrawn in place when the
// stream is a terminal (and never written otherwise, so logs stay clean).
// A job may report from its worker thread while a message comes from ours.
class StatusOutput {
 public:
  using Sink = std::function<void(const QByteArray&)>;

  StatusOutput(Sink sink, bool terminal);

  // The process's standard error.
  static StatusOutput& StandardError();

  // "velto-splitter: " + text on one line, a line for each paragraph (a box
  // shows what went wrong under a blank line); a progress line is cleared
  // first.
  void Message(const QString& text);
  // A line of its own, unprefixed ("Try 'velto-splitter --help' ...").
  void Plain(const QString& line);
  // Replaces the progress line; nothing when the stream is no terminal.
  void Progress(const QString& line);
  // Clears the progress line, if one is showing.
  void EndProgress();
  // Whether progress lines are drawn.
  bool Terminal() const { return terminal_; }

 private:
  void ClearProgressLocked();

  std::mutex mutex_;
  Sink sink_;
  bool terminal_;
  QString shown_;
};

// The paragraphs of a box's text, each on one line: a blank line parts them.
QStringList Paragraphs(const QString& text);

// "Failed  or \r\n You did not choose" -> "Failed  or You did not choose":
// line breaks and the blanks around them become one blank.
QString OneLine(const QString& text);

}  // namespace velto
