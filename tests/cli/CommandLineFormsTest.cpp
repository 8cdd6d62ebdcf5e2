// The forms the command line takes beyond the plain commands, through the
// real program with no display: how a size may be written, what a lone
// argument or none at all does, how verify prints names, what --help says.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/cli/ProgramRun.h"

using velto::test::ProgramOutcome;

namespace {

class CommandLineFormsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  ProgramOutcome Run(const QStringList& arguments) const {
    const ProgramOutcome outcome = velto::test::RunProgram(arguments, dir_.path());
    EXPECT_TRUE(outcome.ended) << "still running: " << arguments.join(u' ').toStdString();
    EXPECT_FALSE(outcome.crashed) << arguments.join(u' ').toStdString();
    return outcome;
  }

  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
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

}  // namespace
