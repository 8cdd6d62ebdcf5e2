#!/usr/bin/env bash
# Prints the microseconds per full redraw of a button, per visual state and
# for the highlighted picture. Builds nothing: give it a build folder in which
# the buttonex_draw_bench target has been built.
#
#   bench/buttonex_draw/run.sh BUILD_DIR [REDRAWS]
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR [REDRAWS]}
driver=$(realpath "$build_dir")/bench/buttonex_draw/buttonex_draw_bench
[ -x "$driver" ] || { echo "no $driver: build the buttonex_draw_bench target first" >&2; exit 2; }
QT_QPA_PLATFORM=offscreen "$driver" "${2:-5000}"
