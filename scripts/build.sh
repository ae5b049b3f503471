#!/usr/bin/env bash
# Configures and builds Corvane into build/ (shared by run.sh and test.sh).
# CORVANE_JOBS: parallel build jobs (default: every core).
# CORVANE_TARGETS: the targets to build, separated by blanks (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${CORVANE_BUILD_DIR:-build}
jobs=${CORVANE_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${CORVANE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
targets=()
for t in ${CORVANE_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$build_dir" -j"$jobs" "${targets[@]}"
