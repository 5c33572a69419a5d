#!/usr/bin/env bash
# Runs every benchmark program and prints its figures.
set -euo pipefail
build=${1:-build/release}
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
echo "== levels (every shipped level proven on 8 threads; the slowest; the curve per 100)"
"$build"/tools/levelcheck/levelcheck --quiet --jobs 8 --slowest 10 --bands 100 \
  "$(dirname "$0")/../content/maingame/levels"
echo "== boot"
bash "$(dirname "$0")/boot_bench.sh" "$build"
echo "== frames (main road at 720x1280: mean and worst frame per screen, peak memory)"
bash "$(dirname "$0")/frame_bench.sh" "$build"
