#!/usr/bin/env bash
# Builds the game and runs it; arguments go to the game (e.g. --headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/jigsaw" "$@"
