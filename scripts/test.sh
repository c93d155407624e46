#!/usr/bin/env bash
# Builds the game and its tests and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
# No display or sound card is needed: the tests set SDL's off-screen drivers themselves.
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "${JOBS:-$(nproc)}" --timeout 300
