#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh test
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCK_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
export CK_XVFB=1
ctest --test-dir build --output-on-failure -j "$jobs" "$@"
