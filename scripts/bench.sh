#!/usr/bin/env bash
# Runs every benchmark program and prints its figures.
set -euo pipefail
build=${1:-build/release}
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
echo "== boot"
bash "$(dirname "$0")/boot_bench.sh" "$build"
