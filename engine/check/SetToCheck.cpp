/*
 * Resolves what the user named as a join does, finishes a half-done swap, then refuses an
 * unfinished split; any refusal returns text and no placeholder.
 */
#include "engine/check/SetToCheck.h"

#include "engine/base/FailureText.h"
#include "engine/join/JoinTarget.h"
#include "engine/split/SplitMarker.h"
#include "engine/split/SwapJournal.h"

namespace velto {

SetToCheck ResolveSetToCheck(const QString& path) {
  const JoinTarget target = ResolveJoinTarget(path);
  if (!target.refusal.empty()) return {{}, FailureParagraph(target.refusal)};
  // A swap that cannot be finished is refused like a failed resolution.
  if (const Failure failure = FinishSetSwap(target.placeholder); !failure.empty()) {
    return {{}, FailureParagraph(failure)};
  }
  if (SplitUnfinished(target.placeholder)) return {{}, UnfinishedSplitText(target.placeholder)};
  return {target.placeholder, {}};
}

}  // namespace velto
