#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR); arguments name the
# targets to build (default: everything).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
# Quiet when it works; the whole output when it does not.
# Ninja for a new build folder; one configured before keeps its generator.
generator=(-G Ninja)
if [ -f "$build/CMakeCache.txt" ]; then generator=(); fi
if ! configure_log="$(cmake -S "$root" -B "$build" "${generator[@]}" ${CMAKE_ARGS:-} 2>&1)"; then
  echo "$configure_log" >&2
  echo "build: configuring $build failed" >&2
  exit 1
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
