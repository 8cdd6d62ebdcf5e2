#!/usr/bin/env bash
# SHA-256 throughput in memory on this machine: one hash per byte (a verify)
# and two (the piece's and the whole's: a split, a checked join). What the
# list costs a real split and join is timed by bench/split_join/run.sh.
# Builds nothing: give it a build folder in which sha256_bench has been built.
#
#   bench/sha256/run.sh BUILD_DIR [MEBIBYTES] [ROUNDS]
set -euo pipefail

build_dir=${1:?usage: run.sh BUILD_DIR [MEBIBYTES] [ROUNDS]}
driver=$(realpath "$build_dir")/bench/sha256/sha256_bench
[ -x "$driver" ] || { echo "no $driver: build the sha256_bench target first" >&2; exit 2; }
grep -qw sha_ni /proc/cpuinfo && echo "processor has SHA instructions" || echo "processor lacks SHA instructions"
"$driver" hash "${2:-1024}" "${3:-5}"
