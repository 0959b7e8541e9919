#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DER_TESTS=OFF >/dev/null
cmake --build build --target escape-room -j"$(nproc)"
exec build/src/app/escape-room "$@"
