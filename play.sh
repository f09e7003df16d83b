#!/usr/bin/env bash
# Installs what is missing, builds a release build, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh build
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCK_TESTS=OFF -DCK_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)"
exec build-release/cloudkeep "$@"
