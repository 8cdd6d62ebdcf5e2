#pragma once

// The real program started as a shell starts it, in a temporary folder.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>

// Failures show the bytes as text.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }

namespace velto::test {

struct ProgramOutcome {
  bool ended = false;   // by itself, within the time given
  bool crashed = false;  // a signal ended it (an abort, say)
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// The environment of a shell with no display at all.
inline QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  return environment;
}

inline ProgramOutcome RunProgram(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder,
                                 const QProcessEnvironment& environment = WithoutDisplay(),
                                 int timeLimitMs = 60000) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(workingFolder);
  process.start(program, arguments);
  ProgramOutcome outcome;
  outcome.ended = process.waitForFinished(timeLimitMs);
  if (!outcome.ended) {
    process.kill();
    process.waitForFinished();
  }
  outcome.crashed = process.exitStatus() != QProcess::NormalExit;
  outcome.status = process.exitCode();
  outcome.out = process.readAllStandardOutput();
  outcome.err = process.readAllStandardError();
  return outcome;
}

}  // namespace velto::test
