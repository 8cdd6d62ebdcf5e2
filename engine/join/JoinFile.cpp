// The join a user asks for: pointed at the placeholder, a piece or the
// pieces' folder.

#include <QCoreApplication>

#include "engine/base/FailureText.h"
#include "engine/base/PieceFiles.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/join/JoinRun.h"
#include "engine/join/JoinTarget.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

JoinReport JoinFile(const QString& targetPath) {
  JobObserver nobody;
  return JoinFile(targetPath, nobody);
}

namespace {

JoinReport FailureReport(const Failure& failure) {
  JoinReport report;
  report.Warn(JoinFailedText(), failure);
  return report;
}

}  // namespace

JoinReport JoinFile(const QString& targetPath, JobObserver& observer) {
  const JoinTarget target = ResolveJoinTarget(targetPath);
  if (!target.refusal.empty()) return FailureReport(target.refusal);
  if (!target.missing) return JoinPlaceholder(target.placeholder, observer);

  // Made new, never through a link; the join replaces it with the rebuilt
  // file, and a join that fails takes it back, leaving things as they were.
  UniqueHandle made(CreateOwnFile(target.placeholder));
  if (!made.valid()) return FailureReport(FailureOf(target.placeholder, FailedJob::Join));
  made.Close();
  JoinReport report = JoinPlaceholder(target.placeholder, observer);
  if (!report.joined) DeleteNamedFile(target.placeholder);
  return report;
}

}  // namespace velto
