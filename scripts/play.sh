#!/usr/bin/env bash
# Builds the game (not its tests) when it is missing or out of date, and runs it; arguments go
# to the game (e.g. --headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# An up-to-date build costs one look of ninja's (a few milliseconds) before the game starts; a
# stale one rebuilds the game alone. Only a missing build, or one that fails, checks the
# packages and configures again.
quiet_ninja() {
  ninja -C "$build" jigsaw |
    grep --line-buffered -v -e '^ninja: Entering directory' -e '^ninja: no work to do' \
      -e 'Re-checking globbed directories'
  local status=("${PIPESTATUS[@]}")
  return "${status[0]}"
}
if [ ! -f "$build/build.ninja" ] || ! quiet_ninja; then
  BUILD_DIR="$build" "$root/scripts/build.sh" jigsaw
fi
exec "$build/jigsaw" "$@"
