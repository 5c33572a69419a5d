#!/usr/bin/env bash
# Frame figures of the main road at 720x1280, headless (software renderer),
# against the stand-in services: the mean and worst frame of each screen
# (every frame drawn and timed from the script's "measure" steps), and the
# peak memory of each run. Then the yardstick: the same runs again on a second
# device, recording every draw call; each trace is replayed by a plain SDL
# program (draw_replay) and every screen's figures are printed beside the
# replay's, with the ratio of the means (ours / plain SDL; we aim to stay
# within 1.2). The ratio takes our figures from the first runs, which write
# no trace.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lumoro"
services="$build/standin/lumoro-services"
replay="$build/bench/draw_replay"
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

echo "yardstick (ours / the same draw calls replayed by plain SDL):"
for run in new_player fail; do
  "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
    --shots "$work/shots" --services "$url" --data "$work/traced" \
    --record-draws "$work/$run.trace" >/dev/null 2>"$work/$run.traced.log" ||
    { echo "frame_bench: $run (recording) failed"; tail -20 "$work/$run.traced.log"; exit 1; }
done
printf '%-22s %6s %17s %17s %6s\n' screen frames "ours mean/worst" "SDL mean/worst" ratio
for run in new_player fail; do
  "$replay" --tsv "$work/$run.trace" >"$work/$run.replay"
  # "LABEL: N frames drawn, mean M ms, worst W ms" from the plain run, joined
  # by label with the replay of the traced one.
  awk -F'\t' '
    FNR == NR {
      if (match($0, /: [0-9]+ frames drawn, mean [0-9.]+ ms, worst [0-9.]+ ms$/)) {
        label = substr($0, 1, RSTART - 1)
        split(substr($0, RSTART + 2), f, /[ ,]+/)
        frames[label] = f[1]; mean[label] = f[5]; worst[label] = f[8]; order[++n] = label
      }
      next
    }
    { sdl_mean[$1] = $5; sdl_worst[$1] = $6 }
    END {
      for (i = 1; i <= n; ++i) {
        l = order[i]
        if (!(l in sdl_mean)) { printf "%-22s no replay\n", l; continue }
        printf "%-22s %6s %8.2f/%-8.2f %8.2f/%-8.2f %6.2f\n", l, frames[l], mean[l], worst[l],
               sdl_mean[l], sdl_worst[l], (sdl_mean[l] > 0 ? mean[l] / sdl_mean[l] : 0)
      }
    }' "$work/$run.out" "$work/$run.replay"
done
