#pragma once

#include "engine/base/JobObserver.h"

class QWidget;

namespace velto {

class JobWorker;

enum class QuitAnswer {
  StopAndQuit,
  KeepWorking,
  // The job ended while the question was open: it was withdrawn unanswered,
  // before the job's own boxes showed.
  JobEnded,
};

// Asked before the window goes while a split or join runs: "A split is
// running. Stop it and quit?" with "Stop and Quit" and "Keep Working".
// Keep Working is what Enter, Esc and the close box choose, so that a key
// meant for the job's end never throws the work away. Centred on `owner`.
// The question closes itself when `jobs` reports the end of the job, so it
// never stays up asking about a job that has gone.
QuitAnswer AskStopAndQuit(QWidget* owner, JobProgress::Kind kind, JobWorker& jobs);

}  // namespace velto
