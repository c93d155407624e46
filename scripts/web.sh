#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (jigsaw.html, .js, .wasm, its data and
# pictures), and with --serve serves it on this machine's network, for a phone's browser:
#
#   scripts/web.sh [--serve] [--port N]
#
# The libraries are built once into a cache outside the clone (scripts/web/libs.sh: a warm
# cache takes a second), the asset generators run in the desktop build (build/, or
# $NATIVE_BUILD_DIR), and the game itself is built with Debian's emscripten.
#
#   WEB_BUILD_DIR  the browser build's folder (default: build-web in the clone)
#   JOBS           parallel jobs (default: every core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
serve=0 port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
native="${NATIVE_BUILD_DIR:-$root/build}"
build="${WEB_BUILD_DIR:-$root/build-web}"

"$root/scripts/web/deps.sh"
# The generators of the pictures, sounds, patterns and icons run on this machine.
BUILD_DIR="$native" "$root/scripts/build.sh" game_assets
prefix="$("$root/scripts/web/libs.sh" | tail -n 1)"
fonts="$("$root/scripts/web/fonts.sh" | tail -n 1)"
source "$root/scripts/web/emscripten.sh"

# A folder configured against another prefix keeps that one's paths: it is made anew.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qxF "JIGSAW_WEB_PREFIX_FOUND:INTERNAL=$prefix" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
if ! configure_log="$(cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WebToolchain.cmake" -DJIGSAW_WEB_PREFIX="$prefix" \
  -DJIGSAW_WEB_ASSETS="$native/assets" -DJIGSAW_WEB_ICONS="$native/desktop" \
  -DJIGSAW_WEB_FONTS="$fonts" ${CMAKE_ARGS:-} 2>&1)"; then
  echo "$configure_log" >&2
  echo "web: configuring $build failed" >&2
  exit 1
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}"
echo "web: the game is in $build/site"
if [ "$serve" = 1 ]; then
  exec python3 "$root/scripts/web/serve.py" "$build/site" --port "$port"
fi
