#include "cli/CommandLine.h"

#include <QCoreApplication>

#include "cli/PieceSizeText.h"

namespace velto {

namespace {

ParsedCommand UsageError(const QString& text) { return {std::nullopt, text}; }

ParsedCommand Only(CommandKind kind) {
  Command command;
  command.kind = kind;
  return {command, {}};
}

std::optional<CommandKind> JobKindNamed(const QString& name) {
  if (name == u"split") return CommandKind::Split;
  if (name == u"join") return CommandKind::Join;
  if (name == u"verify") return CommandKind::Verify;
  if (name == u"repair") return CommandKind::Repair;
  return std::nullopt;
}

// "0" to "255", digits only.
std::optional<int> RecoveryCountFromText(const QString& text) {
  if (text.isEmpty() || text.size() > 3) return std::nullopt;
  int count = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    count = count * 10 + (c.unicode() - u'0');
  }
  if (count > kMostRecoveryVolumes) return std::nullopt;
  return count;
}

QString OperandName(CommandKind kind) {
  return kind == CommandKind::Split ? QStringLiteral("FILE") : QStringLiteral("PLACEHOLDER");
}

}  // namespace

bool IsCommandName(const QString& word) { return JobKindNamed(word).has_value(); }

ParsedCommand ParseCommandLine(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == u"--") break;
    if (argument == u"--help" || argument == u"-h") return Only(CommandKind::Help);
    if (argument == u"--version" || argument == u"-V") return Only(CommandKind::Version);
  }

  QStringList operands;
  std::optional<QString> sizeText;
  std::optional<QString> recoveryText;
  bool replace = false;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
      operands.append(argument);
    } else if (argument == u"--") {
      optionsEnded = true;
    } else if (argument.startsWith(u"--size=")) {
      sizeText = argument.mid(7);
    } else if (argument.size() > 2 && argument.startsWith(u"-s")) {
      sizeText = argument.mid(2);  // "-s700K", as getopt takes it
    } else if (argument == u"--size" || argument == u"-s") {
      if (i + 1 == arguments.size()) {
        return UsageError(
            QCoreApplication::translate("velto::CommandLine", "option '%1' requires an argument").arg(argument));
      }
      sizeText = arguments.at(++i);
    } else if (argument == u"--replace") {
      replace = true;
    } else if (argument.startsWith(u"--recovery=")) {
      recoveryText = argument.mid(11);
    } else if (argument.size() > 2 && argument.startsWith(u"-r")) {
      recoveryText = argument.mid(2);
    } else if (argument == u"--recovery" || argument == u"-r") {
      if (i + 1 == arguments.size()) {
        return UsageError(
            QCoreApplication::translate("velto::CommandLine", "option '%1' requires an argument").arg(argument));
      }
      recoveryText = arguments.at(++i);
    } else {
      return UsageError(QCoreApplication::translate("velto::CommandLine", "unrecognized option '%1'").arg(argument));
    }
  }

  if (operands.isEmpty()) return UsageError(QCoreApplication::translate("velto::CommandLine", "missing command"));
  const std::optional<CommandKind> kind = JobKindNamed(operands.first());
  if (!kind)
    return UsageError(QCoreApplication::translate("velto::CommandLine", "unknown command '%1'").arg(operands.first()));
  if (operands.size() < 2) {
    return UsageError(
        QStringLiteral("%1: missing %2").arg(operands.first(), OperandName(*kind)));
  }
  if (operands.size() > 2)
    return UsageError(QCoreApplication::translate("velto::CommandLine", "extra operand '%1'").arg(operands.at(2)));

  Command command;
  command.kind = *kind;
  command.path = operands.at(1);
  if (sizeText) {
    if (*kind != CommandKind::Split) {
      return UsageError(QCoreApplication::translate("velto::CommandLine", "%1: the piece size is only for split")
                            .arg(operands.first()));
    }
    const std::optional<std::int32_t> size = PieceSizeFromText(*sizeText);
    if (!size) {
      return UsageError(QStringLiteral("invalid piece size '%1': give 1 to 2147483647 bytes, "
                                       "a number with K, M or G, 'floppy' or 'cd'")
                            .arg(*sizeText));
    }
    command.pieceSize = *size;
  }
  if (recoveryText) {
    if (*kind != CommandKind::Split) {
      return UsageError(QCoreApplication::translate("velto::CommandLine", "%1: recovery volumes are only for split")
                            .arg(operands.first()));
    }
    const std::optional<int> count = RecoveryCountFromText(*recoveryText);
    if (!count) {
      return UsageError(QCoreApplication::translate("velto::CommandLine", "invalid recovery count '%1': give 0 to %2")
                            .arg(*recoveryText)
                            .arg(kMostRecoveryVolumes));
    }
    command.recoveryCount = *count;
  }
  if (replace) {
    if (*kind != CommandKind::Split) {
      return UsageError(QStringLiteral("%1: --replace is only for split").arg(operands.first()));
    }
    command.replaceEarlierSet = true;
  }
  if (replace) {
    if (*kind != CommandKind::Split) {
      return UsageError(QStringLiteral("%1: --replace is only for split").arg(operands.first()));
    }
    command.replaceEarlierSet = true;
  }
  return {command, {}};
}

}  // namespace velto
