#!/usr/bin/env bash
# clang-tidy (the root .clang-tidy) over every game source of a configured build's compile
# database; exits non-zero on any finding. Usage: tools/tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
# g++'s -Wno-restrict is unknown to clang; the database is the g++ build's.
run-clang-tidy -quiet -p "$build" -j "$jobs" -extra-arg=-Wno-unknown-warning-option "$PWD/src/"
