#!/usr/bin/env bash
# Launch to first drawn frame of the whole process (loading the libraries and the GL driver
# included), the median of N runs:
#   bench/launch/first_frame.sh N build/jigsaw --headless --frames 1
# Without --headless it opens a window on $DISPLAY. Each run gets a fresh data folder.
set -euo pipefail
runs=$1
shift
probe="$(dirname "$0")/../../build/bench/libfirst_frame_probe.so"
[ -f "$probe" ] || { echo "build the benchmarks first (cmake --build build)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
times=()
for ((i = 0; i < runs; i++)); do
    rm -rf "$data/run"
    out=$( (export JIGSAW_LAUNCH_NS=$(date +%s%N); exec env LD_PRELOAD="$probe" "$@" --data-dir "$data/run") 2>&1 >/dev/null | sed -n 's/^first frame after \([0-9.]*\) ms$/\1/p')
    [ -n "$out" ] && times+=("$out")
done
[ ${#times[@]} -gt 0 ] || { echo "no frame was drawn" >&2; exit 1; }
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "first frame: median %.0f ms, min %.0f, max %.0f (%d runs)\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
