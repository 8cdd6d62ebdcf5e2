#pragma once

#include <QString>
#include <vector>

#include "engine/base/FailureText.h"

namespace velto {

// One message of a job's outcome: what a box shows (its icon, its text and
// the paragraph under it) and what the command line says.
struct JobMessage {
  enum class Kind { Information, Warning };
  Kind kind = Kind::Information;
  QString text;    // "Split Files Failed  or \r\n You did not choose a file"
  QString detail;  // "report.doc Disk 3: No space left on device."; may be empty

  // The box's whole text: the text, then the detail as a paragraph of its own.
  QString BoxText() const;
  bool warns() const { return kind == Kind::Warning; }
  bool operator==(const JobMessage&) const = default;
};

// What a job tells its caller once it has ended, in the order to say it.
// The engine shows nothing: the window makes boxes of the messages, the
// command line lines. By the time a report is returned nothing of the job is
// open, so a box may wait for the user as long as it likes.
struct JobReport {
  std::vector<JobMessage> messages;
  // Not empty: the job stopped before writing anything, with no message, to
  // have this asked ("... Delete the earlier pieces first?"); the caller asks
  // and runs the job again with the answer. Nothing is open meanwhile.
  QString question;

  void Inform(const QString& text);
  void Warn(const QString& text);
  // `text` over the failure's paragraph; `text` alone for an empty failure.
  void Warn(const QString& text, const Failure& failure);
  // The last message, which says how the job ended; none before one is added.
  const JobMessage* Outcome() const { return messages.empty() ? nullptr : &messages.back(); }
};

}  // namespace velto
