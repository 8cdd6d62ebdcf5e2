#!/usr/bin/env bash
# The whole test suite once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc): a memory fault or undefined behaviour
# anywhere, the program under Xvfb included, fails its test. Too slow for
# every CI run; run it before a release and after changes to the readers
# of outside files. Usage: scripts/test-sanitized.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
flags="-O1 -DNDEBUG -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build/sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVELTO_WERROR=OFF -DVELTO_FUZZ=OFF
# Warnings are the normal build's to fail on: with the sanitizers' checks
# inlined, gcc warns of values it can no longer follow.
cmake --build build/sanitized
cd build/sanitized
# Qt keeps some caches for the life of the program on purpose; leaks are not
# what this run looks for. Every other report ends the program with an error.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Left out: a join in a child that may open no file at all. UBSan tells a
# live object by probing its memory through a pipe of its own, which that
# child cannot open, and so reports the join's observer as invalid.
ctest --output-on-failure --timeout 1200 -j2 -E '^JoinFileTest\.NoFileCanBeOpened$' "$@"
