#!/usr/bin/env bash
# Installs what is missing, builds the program and its demo shop (not the tests and
# benchmarks: scripts/test.sh builds those), and starts Corvane. On the first start the
# remembered input database is the bundled demo shop.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
CORVANE_TARGETS="corvane demo_db" scripts/build.sh
bin=${CORVANE_BUILD_DIR:-build}/bin
if [ ! -f "$bin/AccessInputfiles.txt" ]; then
  printf '%s\n' "$(cd "$bin" && pwd)/demo.db" > "$bin/AccessInputfiles.txt"
fi
exec "$bin/corvane"
