#!/usr/bin/env bash
# Boot figures, whole processes timed from before exec: a returning player to
# the home panel (touchable, its frame drawn) and a new player to level 1 (its
# frame drawn), headless against the stand-in services on loopback, beside a
# bare one-frame run of the same binary. Prints min / median / max wall
# milliseconds over RUNS runs (default 10), and the frames the returning
# player's boot stepped until the home panel opened.
set -euo pipefail
build=${1:-build/release}
runs=${RUNS:-10}
here=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lumoro"
services="$build/standin/lumoro-services"
. "$here/tests/scenario/services.sh"
start_services

ms() {  # ms CMD...: wall milliseconds of one run; fails when the run fails
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>"$work/last.log" || { echo "boot_bench: run failed: $*" >&2; tail -5 "$work/last.log" >&2; return 1; }
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

stats() {  # stats LABEL UNIT VALUES...: min / median / max
  local label=$1 unit=$2
  shift 2
  sort -n <<<"$(printf '%s\n' "$@")" | awk -v l="$label" -v u="$unit" '
    { v[NR] = $1 }
    END { printf "%-34s min %5d  median %5d  max %5d %-6s (%d runs)\n", l, v[1], v[int((NR + 1) / 2)], v[NR], u, NR }'
}

# The returning player's save is made once by a first boot.
ms "$game" --headless --script "$here/bench/boot/level1.script" --shots "$work/shots" \
  --services "$url" --data "$work/returning" >/dev/null

frame=() home=() fresh=() frames=()
for i in $(seq "$runs"); do
  frame+=("$(ms "$game" --headless --frames 1 --services "$url" --data "$work/frame")")
  home+=("$(ms "$game" --headless --script "$here/bench/boot/home.script" --shots "$work/shots" \
    --services "$url" --data "$work/returning")")
  # (a binary older than the frame figure logs none)
  frames+=($(grep -o 'home panel shown [0-9]* ms after start, frame [0-9]*' "$work/last.log" |
    awk 'NR == 1 { print $NF }' || true))
  fresh+=("$(ms "$game" --headless --script "$here/bench/boot/level1.script" --shots "$work/shots" \
    --services "$url" --data "$work/new$i")")
done
stats "one frame (--frames 1)" ms "${frame[@]}"
stats "returning player to home panel" ms "${home[@]}"
stats "new player to level 1" ms "${fresh[@]}"
[ ${#frames[@]} -eq 0 ] || stats "frames until the home panel opens" frames "${frames[@]}"
