#!/usr/bin/env bash
# Frame figures of the main road at 720x1280, headless (software renderer),
# against the stand-in services: the mean and worst frame of each screen
# (every frame drawn and timed from the script's "measure" steps), and the
# peak memory of each run.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lumoro"
services="$build/standin/lumoro-services"
. "$here/tests/scenario/services.sh"
. "$here/tests/scenario/solutions.sh"
start_services

"$build/tools/levelcheck/levelcheck" --quiet --scripts "$work/solutions" \
  "$here"/content/maingame/levels/lv_{1,2,3}.json >/dev/null
for run in new_player fail; do
  expand_script "$here/bench/frames/$run.script" "$work/$run.script" "$work/solutions"
  /usr/bin/time -f "%M" -o "$work/$run.mem" \
    "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
    --shots "$work/shots" --services "$url" --data "$work/device" >"$work/$run.out" 2>"$work/$run.log" ||
    { echo "frame_bench: $run failed"; tail -20 "$work/$run.log"; exit 1; }
  awk '{ sub(/: /, "\t"); split($0, p, "\t"); printf "%-22s %s\n", p[1], p[2] }' "$work/$run.out"
  echo "$run: peak memory $(( $(cat "$work/$run.mem") / 1024 )) MB"
done
