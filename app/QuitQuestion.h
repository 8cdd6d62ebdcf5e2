#pragma once

#include "engine/JobObserver.h"

class QWidget;

namespace velto {

// Asked before the window goes while a split or join runs: "A split is
// running. Stop it and quit?" with "Stop and Quit" and "Keep Working".
// Keep Working is what Enter, Esc and the close box choose, so that a key
// meant for the job's end never throws the work away. Centred on `owner`.
// True to stop the job and quit.
bool AskStopAndQuit(QWidget* owner, JobProgress::Kind kind);

}  // namespace velto
