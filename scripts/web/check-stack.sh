#!/usr/bin/env bash
# Checks the browser build's libraries in a real browser: builds them (or takes them from the
# cache), builds the page of tests/web/stack against them, and runs it in headless Chromium
# with playwright-core. The screenshot of the page goes to $1 (default: the build folder's
# stack.png).
#
#   BUILD_DIR  the page's build folder (default: build-web-stack in the clone)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build-web-stack}"
screenshot="${1:-$build/stack.png}"
playwright_version=1.64.1

prefix="$("$root/scripts/web/libs.sh" | tail -n 1)"
source "$root/scripts/web/emscripten.sh"

# A folder configured against another prefix keeps that one's paths: it is made anew.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qxF "JIGSAW_WEB_PREFIX_FOUND:INTERNAL=$prefix" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi

if ! configure_log="$(cmake -S "$root/tests/web/stack" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WebToolchain.cmake" \
  -DJIGSAW_WEB_PREFIX="$prefix" 2>&1)"; then
  echo "$configure_log" >&2
  echo "check-stack: configuring $build failed" >&2
  exit 1
fi
cmake --build "$build"

# playwright-core drives Debian's Chromium; it is kept beside the libraries, out of the clone.
node_dir="$(dirname "$prefix")/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$playwright_version\"" "$node_dir/node_modules/playwright-core/package.json"; then
  npm install --prefix "$node_dir" --no-audit --no-fund --no-save "playwright-core@$playwright_version" >&2
fi
NODE_PATH="$node_dir/node_modules" node "$root/tests/web/stack/run_in_chromium.cjs" "$build" "$screenshot"
echo "check-stack: the page's screenshot is $screenshot"
