#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks too), and runs
# every test. CORVANE_JOBS sets the parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir "${CORVANE_BUILD_DIR:-build}" --output-on-failure -j"${CORVANE_JOBS:-$(nproc)}"
