#!/usr/bin/env bash
# Builds every libFuzzer target fuzz/<name>.cpp with clang and runs each for SECONDS seconds on its
# seed corpus fuzz/corpus/<name>/. A target is compiled together with exactly the sources named on
# its first line, so that a reader is fuzzed without the rest of the game:
#     // fuzz-sources: src/engine/Log.cpp src/progress/SaveFormat.cpp
# New inputs go to build-fuzz/corpus/<name>/, never into the committed seeds; crash inputs to
# build-fuzz/<name>-crash-*. Exits non-zero when a target does not build or its fuzzer fails
# (crash, sanitizer report, leak, timeout). SECONDS = 0 only runs the seeds.
# Usage: tools/fuzz.sh [SECONDS]      (default 20; CK_FUZZ_DIR and CK_FUZZ_CXX override the defaults)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh [SECONDS]" >&2
    exit 2
fi
out=${CK_FUZZ_DIR:-build-fuzz}
cxx=${CK_FUZZ_CXX:-clang++}
jobs=$(nproc)
mkdir -p "$out"

shopt -s nullglob
targets=(fuzz/*.cpp)
if ((${#targets[@]} == 0)); then
    echo "no fuzz targets"
    exit 0
fi

# The same definitions the CMake build gives the engine library.
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -I src
       "-DCK_SOURCE_ASSETS_DIR=\"$PWD/assets\"" "-DCK_VERSION=\"fuzz\"")
read -r -a pkg_flags <<< "$(pkg-config --cflags fmt spdlog nlohmann_json 2>/dev/null || true)"
libs=(-lspdlog -lfmt -pthread)

build_one() {
    local target=$1 name first
    name=$(basename "$target" .cpp)
    first=$(head -n 1 "$target")
    if [[ $first != "// fuzz-sources:"* ]]; then
        echo "$target: the first line must list its sources: // fuzz-sources: src/..." > "$out/$name.build.log"
        return 1
    fi
    local -a sources
    read -r -a sources <<< "${first#// fuzz-sources:}"
    "$cxx" "${flags[@]}" "${pkg_flags[@]}" "$target" "${sources[@]}" "${libs[@]}" -o "$out/$name" \
        > "$out/$name.build.log" 2>&1
}

run_one() {
    local name=$1
    local work="$out/corpus/$name" seeds="fuzz/corpus/$name"
    mkdir -p "$work"
    local -a dirs=("$work")
    [[ -d $seeds ]] && dirs+=("$seeds")
    local -a limit=(-max_total_time="$seconds")
    ((seconds == 0)) && limit=(-runs=0)
    "$out/$name" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$out/$name-" "${dirs[@]}" > "$out/$name.log" 2>&1
}

# Runs "$1 <arg>" for every further argument, at most $jobs at a time; prints the failed arguments.
each_parallel() {
    local fn=$1
    shift
    local -A running=()
    local arg finished rc
    reap() {
        finished=""
        rc=0
        wait -n -p finished || rc=$?
        if [[ -z ${finished:-} ]]; then
            # wait -n found no child left (bash had reaped them already): ask each one by pid,
            # which still reports its saved status.
            local pid
            for pid in "${!running[@]}"; do
                rc=0
                wait "$pid" || rc=$?
                ((rc == 0)) || echo "${running[$pid]}"
                unset "running[$pid]"
            done
            return 0
        fi
        ((rc == 0)) || echo "${running[$finished]}"
        unset "running[$finished]"
    }
    for arg in "$@"; do
        while ((${#running[@]} >= jobs)); do reap; done
        "$fn" "$arg" &
        running[$!]=$arg
    done
    while ((${#running[@]} > 0)); do reap; done
}

names=()
for t in "${targets[@]}"; do names+=("$(basename "$t" .cpp)"); done

echo "== building ${#targets[@]} fuzz targets with $cxx"
mapfile -t broken < <(each_parallel build_one "${targets[@]}")
status=0
for target in "${broken[@]}"; do
    [[ -n $target ]] || continue
    name=$(basename "$target" .cpp)
    echo "FAILED to build $target:"
    tail -n 30 "$out/$name.build.log"
    status=1
done

runnable=()
for name in "${names[@]}"; do
    [[ -x $out/$name && ! " ${broken[*]} " =~ " fuzz/$name.cpp " ]] && runnable+=("$name")
done
echo "== fuzzing ${#runnable[@]} targets for ${seconds}s each"
mapfile -t failed < <(each_parallel run_one "${runnable[@]}")
for name in "${runnable[@]}"; do
    if [[ " ${failed[*]} " =~ " $name " ]]; then
        echo "FAILED $name (log: $out/$name.log):"
        tail -n 40 "$out/$name.log"
        status=1
    else
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$' || echo "?")
        echo "ok $name ($runs runs)"
    fi
done
exit "$status"
