#pragma once

#include <QString>

#include "cli/StatusOutput.h"
#include "engine/base/JobReport.h"

namespace velto {

// What the shell prints for a box the window shows of a job's message. A failure's box is the
// window's general heading ("Split Files Failed  or You did not choose a
// file") over the failure's own paragraph (the file, the reason, the
// advice). In a shell the heading misleads, as a file was named, so where
// the failure's own paragraph follows, only that is printed; a heading with
// nothing under it, and every other box, is printed whole.
QString ShellMessage(const QString& boxText);

// A job's messages, a line (or a line per paragraph) each, in order.
void SayReport(const JobReport& report, StatusOutput& output);

}  // namespace velto
