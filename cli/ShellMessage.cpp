#include "cli/ShellMessage.h"

#include <QCoreApplication>
#include <QStringList>

#include "cli/StatusOutput.h"

namespace velto {

namespace {

// The window's headings of a failed split and a failed join, on one line.
bool IsGeneralHeading(const QString& paragraph) {
  // Made as the engine makes them, in the user's language.
  const QStringList headings = {
      OneLine(QCoreApplication::translate("velto::SplitFile", "Split Files Failed  or ") + QStringLiteral("\r\n") +
              QCoreApplication::translate("velto::SplitFile", " You did not choose a file")),
      OneLine(QCoreApplication::translate("velto::JoinFile", "The file could not be located or, ") +
              QStringLiteral("\r\n") + QCoreApplication::translate("velto::JoinFile", "You did not choose a file")),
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

void SayReport(const JobReport& report, StatusOutput& output) {
  for (const JobMessage& message : report.messages) output.Message(ShellMessage(message.BoxText()));
}

}  // namespace velto
