#!/usr/bin/env bash
# Installs what is missing, builds, and starts Corvane. On the first start the
# remembered input database is the bundled demo shop.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
bin=build/bin
if [ ! -f "$bin/AccessInputfiles.txt" ]; then
  printf '%s\n' "$(cd "$bin" && pwd)/demo.db" > "$bin/AccessInputfiles.txt"
fi
exec "$bin/corvane"
