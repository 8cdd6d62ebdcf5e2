#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch and runs the whole
# test suite (unit, widget and end-to-end tests) through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
rm -rf build/test
# A compiler cache, where there is one, makes a build from scratch of what
# was built before cheap; the build is the same without it.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTO_WERROR=ON "${launcher[@]}"
cmake --build build/test
cd build/test
ctest --output-on-failure --timeout 600 -j2
