#!/usr/bin/env bash
# SHA-256 throughput of the engine's hash, in MB/s of source data. Builds
# nothing: give it a build folder in which sha256_bench has been built.
#
#   bench/sha256/run.sh BUILD_DIR [MEBIBYTES] [ROUNDS]
set -euo pipefail
build_dir=${1:?usage: run.sh BUILD_DIR [MEBIBYTES] [ROUNDS]}
driver=$(realpath "$build_dir")/bench/sha256/sha256_bench
[ -x "$driver" ] || { echo "no $driver: build the sha256_bench target first" >&2; exit 2; }
grep -qw sha_ni /proc/cpuinfo && echo "processor has SHA instructions" || echo "processor lacks SHA instructions"
"$driver" "${2:-1024}" "${3:-5}"
