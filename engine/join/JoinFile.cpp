// The join a user asks for: pointed at the placeholder, a piece or the
// pieces' folder.

#include <QCoreApplication>

#include "engine/FailureText.h"
#include "engine/PieceFiles.h"
#include "engine/SplitModule.h"
#include "engine/join/JoinRun.h"
#include "engine/join/JoinTarget.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

bool JoinFile(const QString& targetPath) {
  JobObserver nobody;
  return JoinFile(targetPath, nobody);
}

bool JoinFile(const QString& targetPath, JobObserver& observer) {
  const JoinTarget target = ResolveJoinTarget(targetPath);
  if (!target.refusal.empty()) {
    MsgBox(WithFailure(JoinFailedText(), target.refusal), vbExclamation);
    return false;
  }
  if (!target.missing) return JoinPlaceholder(target.placeholder, observer);

  // Made new, never through a link; the join replaces it with the rebuilt
  // file, and a join that fails takes it back, leaving things as they were.
  UniqueHandle made(CreateOwnFile(target.placeholder));
  if (!made.valid()) {
    MsgBox(WithFailure(JoinFailedText(), FailureOf(target.placeholder, FailedJob::Join)), vbExclamation);
    return false;
  }
  made.Close();
  const bool joined = JoinPlaceholder(target.placeholder, observer);
  if (!joined) DeleteNamedFile(target.placeholder);
  return joined;
}

}  // namespace velto
