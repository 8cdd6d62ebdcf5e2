#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch and runs the whole
# test suite (unit, widget and end-to-end tests) through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
rm -rf build/test
# The build for the tests carries no debug information: it is a quarter of
# the compile time, and nobody steps through this build.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DVELTO_WERROR=ON
cmake --build build/test
cd build/test
ctest --output-on-failure --timeout 600 -j2
