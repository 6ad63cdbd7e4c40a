#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the folder that
# holds the default library.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kavelorn
cd build
exec ./kavelorn "$@"
