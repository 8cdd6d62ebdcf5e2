#include "cli/JobCommands.h"

#include "cli/PieceCheck.h"
#include "engine/SplitModule.h"

namespace velto {

// The engine takes paths as a shell gives them: it reads "/" as "\", and a
// bare name as one in the current directory.

int RunSplit(const Command& command, StatusOutput& output) {
  const QString result = SplitFile(command.path, command.pieceSize);
  output.EndProgress();
  return result == u"True" ? 0 : 1;
}

int RunJoin(const Command& command, StatusOutput& output) {
  const bool joined = JoinFile(command.path);
  output.EndProgress();
  return joined ? 0 : 1;
}

int RunVerify(const Command& command, StatusOutput& output, const StatusOutput::Sink& out) {
  return ReportPieceCheck(command.path, CheckPieces(command.path), output, out);
}

}  // namespace velto
