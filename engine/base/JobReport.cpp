/*
 * Appends messages in the order they are to be said; a warning with a failure carries that
 * failure's paragraph as its detail.
 */
#include "engine/base/JobReport.h"

namespace velto {

QString JobMessage::BoxText() const {
  if (detail.isEmpty()) return text;
  // The blank line between the two makes the detail a paragraph of its own.
  return text + QStringLiteral("\r\n\r\n") + detail;
}

void JobReport::Inform(const QString& text) { messages.push_back({JobMessage::Kind::Information, text, {}}); }

void JobReport::Warn(const QString& text) { messages.push_back({JobMessage::Kind::Warning, text, {}}); }

void JobReport::Warn(const QString& text, const Failure& failure) {
  messages.push_back({JobMessage::Kind::Warning, text, failure.empty() ? QString() : FailureParagraph(failure)});
}

}  // namespace velto
