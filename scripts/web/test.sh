#!/usr/bin/env bash
# Builds the browser game (scripts/web.sh) and runs its tests in headless Chromium: the pinned
# playwright-core of tests/web/package-lock.json is installed from the npm registry into
# tests/web/node_modules, and node's test runner runs tests/web/game/. The screenshots of the
# gallery, a board, a zoomed board, the completion menu and the Arabic gallery go to build-web/shots.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/web.sh"
tests="$root/tests/web"
if ! (cd "$tests" && npm ls --depth=0 >/dev/null 2>&1); then
  (cd "$tests" && npm ci --no-audit --no-fund >&2)
fi
export JIGSAW_WEB_SITE="$build/site" JIGSAW_WEB_SHOTS="$build/shots"
cd "$tests"
node --test --test-concurrency=1 game/
