/*
 * Parses the words after the program's name into a Command: a first scan for help or version, a
 * pass that sorts words into operands and raw option texts, then checks of the operands and of the
 * options against the command. ReadOption only gathers texts; ApplySplitOptions checks them once
 * the command word is known. Any failure gives one translated usage line and no command.
 */
#include "cli/CommandLine.h"

#include <QCoreApplication>

#include "cli/PieceSizeText.h"

namespace velto {

namespace {

ParsedCommand UsageError(const QString& text) { return {std::nullopt, text}; }

// For help and version only the kind is set; path and options keep their defaults.
ParsedCommand Only(CommandKind kind) {
  Command command;
  command.kind = kind;
  return {command, {}};
}

// Matches exact, case-sensitive words, so "Split" is no command; IsCommandName uses the same list.
std::optional<CommandKind> JobKindNamed(const QString& name) {
  if (name == u"split") return CommandKind::Split;
  if (name == u"join") return CommandKind::Join;
  if (name == u"verify") return CommandKind::Verify;
  if (name == u"repair") return CommandKind::Repair;
  return std::nullopt;
}

// "0" to `most`, digits only; counting stops once past `most`, so a long
// text cannot wrap.
std::optional<int> DigitsUpTo(const QString& text, int most) {
  // Leading zeros are accepted ("007" gives 7) and an empty text is refused; with `most` 255,
  // "300" fails on its third digit. Count is at most `most` before each multiply, so nothing
  // overflows while most*10+9 fits in an int.
  if (text.isEmpty()) return std::nullopt;
  int count = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    count = count * 10 + (c.unicode() - u'0');
    if (count > most) return std::nullopt;
  }
  return count;
}

std::optional<int> RecoveryCountFromText(const QString& text) { return DigitsUpTo(text, kMostRecoveryVolumes); }

QString OperandName(CommandKind kind) {
  // As --help names them.
  return kind == CommandKind::Split ? QCoreApplication::translate("velto::CommandLine", "FILE")
                                    : QCoreApplication::translate("velto::CommandLine", "PLACEHOLDER");
}

// The options' raw texts, as given.
struct OptionTexts {
  std::optional<QString> size;
  std::optional<QString> recovery;
  std::optional<QString> output;
  std::optional<QString> parts;
  bool replace = false;
};

// An option that takes a value: "--size=7", "--size 7", "-s7", "-s 7".
struct ValuedOption {
  QLatin1String longName;
  QLatin1String shortName;  // empty: none
  // The member of OptionTexts this option fills, so one loop in ReadOption serves all four
  // options.
  std::optional<QString> OptionTexts::*text;
};

// --parts has no short form, marked by its empty short name.
const ValuedOption kValuedOptions[] = {
    {QLatin1String("--size"), QLatin1String("-s"), &OptionTexts::size},
    {QLatin1String("--recovery"), QLatin1String("-r"), &OptionTexts::recovery},
    {QLatin1String("--output"), QLatin1String("-o"), &OptionTexts::output},
    {QLatin1String("--parts"), QLatin1String(), &OptionTexts::parts},
};

QString MissingArgument(const QString& option) {
  return QCoreApplication::translate("velto::CommandLine", "option '%1' requires an argument").arg(option);
}

// Reads the option at `i` (moving past its value); the usage error, or empty.
QString ReadOption(const QStringList& arguments, qsizetype& i, OptionTexts& texts) {
  // An option given twice keeps its last value. Each option is tried as the long name with "=",
  // then the short name with its value attached, then the bare name taking the next argument, so
  // "--size=" gives an empty text and "-s -5" takes "-5" as the value.
  const QString& argument = arguments.at(i);
  if (argument == u"--replace") {
    texts.replace = true;
    return {};
  }
  for (const ValuedOption& option : kValuedOptions) {
    std::optional<QString>& text = texts.*(option.text);
    if (argument.startsWith(option.longName + u'=')) {
      text = argument.mid(option.longName.size() + 1);
    } else if (!option.shortName.isEmpty() && argument.size() > 2 && argument.startsWith(option.shortName)) {
      text = argument.mid(2);  // "-s700K", as getopt takes it
    } else if (argument == option.longName || (!option.shortName.isEmpty() && argument == option.shortName)) {
      // The bare name as the last argument has no value to take.
      if (i + 1 == arguments.size()) return MissingArgument(argument);
      text = arguments.at(++i);
    } else {
      continue;
    }
    return {};
  }
  return QCoreApplication::translate("velto::CommandLine", "unrecognized option '%1'").arg(argument);
}

QString OnlyForSplit(const QString& command, const QString& what) {
  return QCoreApplication::translate("velto::CommandLine", "%1: %2 is only for split").arg(command, what);
}

// The split's options into `command`; the usage error, or empty.
QString ApplySplitOptions(const OptionTexts& texts, const QString& commandWord, Command& command) {
  // Checks run in the order size, recovery, replace, output, parts, and the first problem is
  // returned, so join with --size and --output reports only the size.
  const bool split = command.kind == CommandKind::Split;
  if (texts.size) {
    if (!split) {
      return QCoreApplication::translate("velto::CommandLine", "%1: the piece size is only for split")
          .arg(commandWord);
    }
    const std::optional<std::int64_t> size = PieceSizeFromText(*texts.size);
    if (!size) {
      return QCoreApplication::translate("velto::CommandLine",
                                         "invalid piece size '%1': give 1 to %2 bytes, a number with K, M or G, "
                                         "'floppy', 'cd' or a preset (see --help)")
          .arg(*texts.size)
          .arg(kLargestPieceSize);
    }
    command.pieceSize = *size;
  }
  if (texts.recovery) {
    if (!split) {
      return QCoreApplication::translate("velto::CommandLine", "%1: recovery volumes are only for split")
          .arg(commandWord);
    }
    const std::optional<int> count = RecoveryCountFromText(*texts.recovery);
    if (!count) {
      return QCoreApplication::translate("velto::CommandLine", "invalid recovery count '%1': give 0 to %2")
          .arg(*texts.recovery)
          .arg(kMostRecoveryVolumes);
    }
    command.recoveryCount = *count;
  }
  if (texts.replace) {
    if (!split) return OnlyForSplit(commandWord, QStringLiteral("--replace"));
    command.replaceEarlierSet = true;
  }
  if (texts.output) {
    if (!split) return OnlyForSplit(commandWord, QStringLiteral("--output"));
    // "--output=" gives an empty text, reported as a missing argument rather than read as beside
    // the file.
    if (texts.output->isEmpty()) return MissingArgument(QStringLiteral("--output"));
    command.outputFolder = *texts.output;
  }
  if (texts.parts) {
    if (!split) return OnlyForSplit(commandWord, QStringLiteral("--parts"));
    // Both are parsed, so "--size 1M --parts 3" passes the size check and fails here.
    if (texts.size) {
      return QCoreApplication::translate("velto::CommandLine", "give either --size or --parts, not both");
    }
    const std::optional<int> parts = DigitsUpTo(*texts.parts, kMostPieces);
    // DigitsUpTo accepts 0, so zero parts is refused here.
    if (!parts || *parts < 1) {
      return QCoreApplication::translate("velto::CommandLine", "invalid number of parts '%1': give 1 to %2")
          .arg(*texts.parts)
          .arg(kMostPieces);
    }
    command.parts = *parts;
  }
  return {};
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
  OptionTexts texts;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // A lone "-" and every word after "--" are operands; options may come before or after them, so
    // "--size 7 split F" and "split F --size 7" parse alike.
    if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
      operands.append(argument);
    } else if (argument == u"--") {
      optionsEnded = true;
    } else if (const QString error = ReadOption(arguments, i, texts); !error.isEmpty()) {
      return UsageError(error);
    }
  }

  // The first operand must be the command word, and exactly one more must follow; "split" alone
  // reports the missing FILE.
  if (operands.isEmpty()) return UsageError(QCoreApplication::translate("velto::CommandLine", "missing command"));
  const std::optional<CommandKind> kind = JobKindNamed(operands.first());
  if (!kind)
    return UsageError(QCoreApplication::translate("velto::CommandLine", "unknown command '%1'").arg(operands.first()));
  if (operands.size() < 2) {
    return UsageError(
        QCoreApplication::translate("velto::CommandLine", "%1: missing %2").arg(operands.first(), OperandName(*kind)));
  }
  if (operands.size() > 2)
    return UsageError(QCoreApplication::translate("velto::CommandLine", "extra operand '%1'").arg(operands.at(2)));

  Command command;
  command.kind = *kind;
  command.path = operands.at(1);
  // Options are checked only now that the kind is known: "verify P -r 2" fails with "verify:
  // recovery volumes are only for split".
  if (const QString error = ApplySplitOptions(texts, operands.first(), command); !error.isEmpty()) {
    return UsageError(error);
  }
  return {command, {}};
}

}  // namespace velto
