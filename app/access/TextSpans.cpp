#include "app/access/TextSpans.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace velto {

namespace {

// Where the pieces of `text` begin, and its length last: [0, …, length].
// A one-line text is one line, one paragraph, one piece.
std::vector<int> Boundaries(const QString& text, QAccessible::TextBoundaryType boundary) {
  std::vector<int> cuts{0};
  QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      if (!text.isEmpty()) cuts.push_back(static_cast<int>(text.size()));
      return cuts;
  }
  QTextBoundaryFinder finder(type, text);
  // Each step moves forward, so the walk ends within the text's length.
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= text.size(); at = finder.toNextBoundary()) {
    if (at > cuts.back()) cuts.push_back(static_cast<int>(at));
  }
  if (cuts.back() != text.size()) cuts.push_back(static_cast<int>(text.size()));
  return cuts;
}

TextSpan Piece(const QString& text, const std::vector<int>& cuts, std::size_t index) {
  const int start = cuts[index];
  const int end = cuts[index + 1];
  return {start, end, text.mid(start, end - start)};
}

bool Outside(const QString& text, int offset) { return offset < 0 || offset > text.size(); }

// The index of the piece that holds `offset`; at the end, the piece count.
std::size_t PieceIndex(const std::vector<int>& cuts, int offset) {
  std::size_t index = 0;
  while (index + 1 < cuts.size() && cuts[index + 1] <= offset) ++index;
  return index;
}

TextSpan EmptyAt(int offset) { return {offset, offset, QString()}; }

}  // namespace

TextSpan SpanAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) return {};
  const std::vector<int> cuts = Boundaries(text, boundary);
  const std::size_t pieces = cuts.size() - 1;
  std::size_t index = PieceIndex(cuts, offset);
  if (index == pieces) {
    // The end of the text: no character there, but the last word or line.
    if (boundary == QAccessible::CharBoundary || pieces == 0) return EmptyAt(offset);
    index = pieces - 1;
  }
  return Piece(text, cuts, index);
}

TextSpan SpanBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) return {};
  const std::vector<int> cuts = Boundaries(text, boundary);
  const std::size_t pieces = cuts.size() - 1;
  std::size_t index = PieceIndex(cuts, offset);
  // At the end, the piece "at" the end is the last one unless it is a character.
  if (index == pieces && boundary != QAccessible::CharBoundary && pieces > 0) index = pieces - 1;
  if (index == 0) return EmptyAt(0);
  return Piece(text, cuts, index - 1);
}

TextSpan SpanAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  if (Outside(text, offset)) return {};
  const std::vector<int> cuts = Boundaries(text, boundary);
  const std::size_t pieces = cuts.size() - 1;
  const std::size_t index = PieceIndex(cuts, offset);
  if (index + 1 >= pieces) return EmptyAt(static_cast<int>(text.size()));
  return Piece(text, cuts, index + 1);
}

}  // namespace velto
