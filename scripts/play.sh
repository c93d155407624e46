#!/usr/bin/env bash
# Builds the game (not its tests) when it is missing or out of date, and runs it; arguments go
# to the game (e.g. --headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
stamp="$build/play.stamp"

# Whether anything the game is built from changed since the last launch built it: a changed,
# added or removed file makes its file or folder newer than the stamp.
changed() {
  [ ! -f "$stamp" ] ||
    [ -n "$(find "$root/CMakeLists.txt" "$root/cmake" "$root/src" "$root/assets" "$root/tools" \
      -newer "$stamp" -print -quit 2>/dev/null)" ]
}

# ninja builds the game alone, without its lines about having nothing to do.
quiet_ninja() {
  ninja -C "$build" jigsaw |
    grep --line-buffered -v -e '^ninja: Entering directory' -e '^ninja: no work to do' \
      -e 'Re-checking globbed directories'
  local status=("${PIPESTATUS[@]}")
  return "${status[0]}"
}

# An unchanged tree starts the game at once. A changed one is rebuilt by ninja; only a missing
# build, or one that fails, checks the packages and configures again.
if [ ! -f "$build/build.ninja" ] || [ ! -x "$build/jigsaw" ] || changed; then
  mkdir -p "$build"
  touch "$stamp.new" # before the build: what changes during it counts as changed
  if [ ! -f "$build/build.ninja" ] || ! quiet_ninja; then
    BUILD_DIR="$build" "$root/scripts/build.sh" jigsaw
  fi
  mv "$stamp.new" "$stamp"
fi
exec "$build/jigsaw" "$@"
