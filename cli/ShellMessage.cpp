#include "cli/ShellMessage.h"

#include <QStringList>

#include "cli/StatusOutput.h"

namespace velto {

namespace {

// The window's headings of a failed split and a failed join, on one line.
bool IsGeneralHeading(const QString& paragraph) {
  static const QStringList headings = {
      OneLine(QStringLiteral("Split Files Failed  or \r\n You did not choose a file")),
      OneLine(QStringLiteral("The file could not be located or, \r\nYou did not choose a file")),
  };
  return headings.contains(paragraph);
}

}  // namespace

QString ShellMessage(const QString& boxText) {
  QStringList paragraphs = Paragraphs(boxText);
  if (paragraphs.size() < 2 || !IsGeneralHeading(paragraphs.front())) return boxText;
  paragraphs.removeFirst();
  return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace velto
