#!/usr/bin/env bash
# Installs what is missing, builds velto-splitter and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTO_WERROR=OFF
cmake --build build/release --target velto-splitter
exec build/release/app/velto-splitter
