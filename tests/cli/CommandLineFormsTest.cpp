// The forms the command line takes beyond the plain commands, through the
// real program with no display: how a size may be written, what a lone
// argument or none at all does, how verify prints names, what --help says.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "tests/cli/ProgramRun.h"

using velto::test::ProgramOutcome;

namespace {

class CommandLineFormsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  ProgramOutcome Run(const QStringList& arguments) const {
    const ProgramOutcome outcome = velto::test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, dir_.path());
    EXPECT_TRUE(outcome.ended) << "still running: " << arguments.join(u' ').toStdString();
    EXPECT_FALSE(outcome.crashed) << arguments.join(u' ').toStdString();
    return outcome;
  }

  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // A shell command run in `folder`, with the program as "$0".
  ProgramOutcome Shell(const QString& folder, const QString& command) const {
    return velto::test::RunProgram(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), command, QStringLiteral(VELTO_PROGRAM)}, folder);
  }

  qint64 SizeOf(const QString& name) const { return QFileInfo(Path(name)).size(); }

 private:
  QTemporaryDir dir_;
};

// "-s1K" is "--size 1K" wherever it stands.
TEST_F(CommandLineFormsTest, CompactSizeWorksBeforeOrAfterTheFile) {
  const QStringList forms[] = {
      {QStringLiteral("split"), QStringLiteral("-s1K"), QStringLiteral("a.bin")},
      {QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s1K")},
      {QStringLiteral("-s1K"), QStringLiteral("split"), QStringLiteral("a.bin")},
  };
  for (const QStringList& arguments : forms) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    QDir(Path(QStringLiteral("a Splitted Files"))).removeRecursively();
    Write(QStringLiteral("a.bin"), QByteArray(2500, 'x'));
    const ProgramOutcome split = Run(arguments);
    EXPECT_EQ(split.status, 0) << split.err.toStdString();
    EXPECT_EQ(SizeOf(QStringLiteral("a Splitted Files/a.bin Disk 1")), 1024);
    EXPECT_EQ(SizeOf(QStringLiteral("a Splitted Files/a.bin Disk 3")), 452);
  }

  const QStringList wrong[] = {
      {QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s0")},
      {QStringLiteral("split"), QStringLiteral("-sK"), QStringLiteral("a.bin")},
      {QStringLiteral("split"), QStringLiteral("a.bin"), QStringLiteral("-s=1K")},
      {QStringLiteral("join"), QStringLiteral("a.bin"), QStringLiteral("-s1K")},
  };
  for (const QStringList& arguments : wrong) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const ProgramOutcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.endsWith("Try 'velto-splitter --help' for more information.\n"))
        << outcome.err.toStdString();
  }
}

// With nothing to show a window on, the window's launches say so and stop
// as a usage error does, instead of aborting; a lone argument that is no
// file stays a usage error.
TEST_F(CommandLineFormsTest, WithoutADisplayTheWindowIsRefusedAndOtherLoneArgumentsAreUsageErrors) {
  Write(QStringLiteral("notes.txt"), "minutes");
  ASSERT_TRUE(QDir(Path({})).mkdir(QStringLiteral("docs")));
  const QByteArray noDisplay =
      "velto-splitter: cannot open a window: no display. Use split, join or verify from a shell; see --help.\n";
  struct LaunchCase {
    QStringList arguments;
    QByteArray err;  // all of it, or the usage error's first line
  };
  const LaunchCase cases[] = {
      {{}, noDisplay},
      {{QStringLiteral("notes.txt")}, noDisplay},
      {{Path(QStringLiteral("notes.txt"))}, noDisplay},
      {{QStringLiteral("docs")}, "velto-splitter: unknown command 'docs'\n"},
      {{QStringLiteral("missing.txt")}, "velto-splitter: unknown command 'missing.txt'\n"},
      {{QStringLiteral("split")}, "velto-splitter: split: missing FILE\n"},
  };
  for (const LaunchCase& row : cases) {
    SCOPED_TRACE(row.arguments.join(u' ').toStdString());
    const ProgramOutcome outcome = Run(row.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.startsWith(row.err)) << outcome.err.toStdString();
    if (row.err == noDisplay) {
      EXPECT_EQ(outcome.err, noDisplay);
    }
    EXPECT_EQ(outcome.out, "");
  }
}

// A file named like a command is still the command.
TEST_F(CommandLineFormsTest, ACommandNameIsNeverAFileToOpen) {
  Write(QStringLiteral("verify"), "x");
  const ProgramOutcome outcome = Run({QStringLiteral("verify")});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.err.startsWith("velto-splitter: verify: missing PLACEHOLDER\n")) << outcome.err.toStdString();
}

// verify names the pieces as sha256sum does in their folder: the name's
// bytes, and "\" with "\n" or "\r" escapes where a name holds a line break.
// (A "\" in a name never reaches verify: the engine reads it as a folder.)
TEST_F(CommandLineFormsTest, VerifyPrintsNamesAsSha256sumDoes) {
  const QByteArray names[] = {"new\nline.bin", "carriage\rreturn.bin", "\xAC\xFF.bin", "both\r\n\xAC.bin"};
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString folder = Path(QStringLiteral("case"));
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, QByteArray(2500, 'x').constData(), 2500), 2500);
    ::close(fd);

    // The shell's globs hand the names over byte for byte.
    const ProgramOutcome split =
        Shell(folder, QStringLiteral("for f in *; do exec \"$0\" split \"$f\" -s1K; done"));
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
    const QString pieces = QStringLiteral("cd *' Splitted Files' && ");
    const ProgramOutcome verify =
        Shell(folder, pieces + QStringLiteral("for f in *.sha256; do exec \"$0\" verify \"${f%.sha256}\"; done"));
    const ProgramOutcome shaSum = Shell(folder, pieces + QStringLiteral("sha256sum -- *' Disk '*"));
    ASSERT_EQ(shaSum.status, 0);
    EXPECT_EQ(verify.status, 0) << verify.err.toStdString();
    EXPECT_EQ(verify.err, "");
    QByteArray expected;
    for (const QByteArray& line : shaSum.out.split('\n')) {
      if (line.isEmpty()) continue;
      const qsizetype mark = line.startsWith('\\') ? 1 : 0;
      expected += line.left(mark) + line.mid(mark + 64 + 2) + ": OK\n";
    }
    EXPECT_EQ(expected.count('\n'), 3);
    EXPECT_EQ(verify.out, expected);
  }
}

// --help states how each form is written, the limits and every exit status.
TEST_F(CommandLineFormsTest, HelpStatesTheFormsTheLimitsAndTheExitStatuses) {
  const ProgramOutcome help = Run({QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0);
  const char* const statements[] = {
      "  or:  velto-splitter FILE\n",
      "with FILE in its name box",
      "-s700K",
      "at most 32766 pieces",
      "255 bytes",
      "\n  0  success",
      "\n  1  the job failed or was refused (its message says why) or cancelled",
      "\n  2  usage error",
      "with no display",
  };
  for (const char* statement : statements) EXPECT_TRUE(help.out.contains(statement)) << statement;
  for (const QByteArray& line : help.out.split('\n')) EXPECT_LE(line.size(), 79) << line.toStdString();
}

}  // namespace
