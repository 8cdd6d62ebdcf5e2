#pragma once

#include <QAccessible>
#include <QString>

namespace velto {

// A piece of a text: [start, end), with its characters.
struct TextSpan {
  int start = -1;
  int end = -1;
  QString text;
  bool operator==(const TextSpan&) const = default;
};

// The pieces a screen reader asks a one-line text for, by character (a whole
// grapheme), word, sentence or line. Every offset from 0 to the length is
// answered, the end included: there the character is empty and the word,
// sentence and line are the last ones. An offset outside the text gets the
// empty span at -1. Every answer takes one pass over the text at most.
TextSpan SpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan SpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan SpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

}  // namespace velto
