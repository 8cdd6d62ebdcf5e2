#!/usr/bin/env bash
# The command line reaches the engine only through its face: one header per
# job (split, join, verify, repair) and the report they share.
cli="${1:?usage: engine_face.sh CLI_FOLDER}"
face='"engine/(split/SplitFile|join/JoinFile|check/SetVerification|base/JobReport|check/RepairPieces)\.h"'
inside=$(grep -Hn '#include "engine/' "$cli"/*.h "$cli"/*.cpp | grep -Ev "#include $face")
if [ -n "$inside" ]; then
  echo "the command line includes engine headers behind its face:"
  echo "$inside"
  exit 1
fi
echo "the command line uses the engine's face only"
