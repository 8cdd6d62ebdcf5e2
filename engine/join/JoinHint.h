#pragma once

#include <QString>

#include "engine/base/FailureText.h"

namespace velto {

// A join pointed at the original file rather than its placeholder: right
// after a split the name box still names "big300.bin", whose pieces are in
// "big300 Splitted Files" beside it. What to choose instead, or empty when
// no set of that name lies there. Reads names only.
QString JoinHintFor(const QString& targetPath);

// `failure` with the hint as its advice, when there is one.
Failure WithJoinHint(Failure failure, const QString& targetPath);

}  // namespace velto
