#!/usr/bin/env bash
# Frame figures of the main road at 720x1280, headless (software renderer),
# against the stand-in services: the mean and worst frame of each screen
# (every frame drawn and timed, as on a screen; the "measure" steps mark the
# screens, and the frames outside them are printed as well), and the peak
# memory of each run. Then the yardstick: the same runs on a device of
# their own record every draw call; each trace is replayed by a plain SDL
# program (draw_replay) and every screen's figures are printed beside the
# replay's, with their ratio (ours / plain SDL; we aim to stay within 1.2).
# Our figures come from the timed runs, which write no trace.
# The machine is shared: its speed drifts by a third and more from one
# second to the next, and from one core to another (a plain C loop over a
# 720x1280 buffer, pinned to one core, takes 1.0 or 1.3 ms by the moment it
# runs in), so a replay run before or after ours is timed on another
# machine, in effect. Each timed run therefore takes turns with its replay,
# frame by frame (--frame-turns, --turns): ours draws a measured frame, the
# replay draws the same frame, ours draws the next. Each road is timed
# FRAME_BENCH_RUNS times (default 5, each on a new device); the screens'
# figures printed are the medians of those runs, and the ratio is the
# median of each run's ratio to the replay it took turns with (the frames
# outside the sections are replayed beside the run, not in turns).
set -euo pipefail
build=${1:-build/release}
runs=${FRAME_BENCH_RUNS:-5}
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
done

# The traces first (their runs are not timed), then each timed run with
# its replay taking turns.
for run in new_player fail; do
  "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
    --shots "$work/shots" --services "$url" --data "$work/traced" \
    --record-draws "$work/$run.trace" >/dev/null 2>"$work/$run.traced.log" ||
    { echo "frame_bench: $run (recording) failed"; tail -20 "$work/$run.traced.log"; exit 1; }
done
for ((r = 1; r <= runs; r++)); do
  for run in new_player fail; do
    turns="$work/$run.$r.turns"
    "$replay" --tsv --turns "$turns" "$work/$run.trace" >"$work/$run.$r.replay" &
    replaying=$!
    /usr/bin/time -f "%M" -o "$work/$run.$r.mem" \
      "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
      --shots "$work/shots" --services "$url" --data "$work/device.$r" --frame-turns "$turns" \
      >"$work/$run.$r.out" 2>"$work/$run.$r.log" ||
      { echo "frame_bench: $run failed"; tail -20 "$work/$run.$r.log"; kill "$replaying" 2>/dev/null; exit 1; }
    wait "$replaying" || { echo "frame_bench: the replay of $run failed"; exit 1; }
  done
done

# "LABEL: N frames drawn, mean M ms, worst W ms" from the timed runs and
# "LABEL<tab>frames<tab>ours mean, worst<tab>plain mean, worst" from the
# replays that took turns with them: per label, the median of each figure over the runs,
# and the median of each run's ratio (ours mean / its replay's mean).
medians() {  # medians RUN: label, frames, ours mean, worst, plain mean, worst, ratio (tab-separated)
  awk -F'\t' '
    function median(s,   v, n, i, j, t) {
      n = split(s, v, " ")
      for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    FNR == 1 { r = FILENAME; sub(/\.[a-z]+$/, "", r); sub(/.*\./, "", r) }
    FILENAME ~ /\.out$/ {
      if (match($0, /: [0-9]+ frames drawn, mean [0-9.]+ ms, worst [0-9.]+ ms$/)) {
        label = substr($0, 1, RSTART - 1)
        split(substr($0, RSTART + 2), f, /[ ,]+/)
        if (!(label in frames)) order[++n] = label
        frames[label] = f[1]; mean[label] = mean[label] " " f[5]; worst[label] = worst[label] " " f[8]
        ours[label, r] = f[5]
      }
      next
    }
    {
      sdl_mean[$1] = sdl_mean[$1] " " $5; sdl_worst[$1] = sdl_worst[$1] " " $6
      if ((($1, r) in ours) && $5 > 0) ratio[$1] = ratio[$1] " " ours[$1, r] / $5
    }
    END {
      for (i = 1; i <= n; ++i) {
        l = order[i]
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", l, frames[l], median(mean[l]), median(worst[l]),
               (l in sdl_mean) ? median(sdl_mean[l]) : "", (l in sdl_worst) ? median(sdl_worst[l]) : "",
               (l in ratio) ? median(ratio[l]) : ""
      }
    }' "$work/$1".*.out "$work/$1".*.replay
}

for run in new_player fail; do
  medians "$run" >"$work/$run.medians"
  awk -F'\t' '{ printf "%-22s %s frames drawn, mean %.2f ms, worst %.2f ms\n", $1 ":", $2, $3, $4 }' \
    "$work/$run.medians"
  echo "$run: peak memory $(( $(sort -n "$work/$run".*.mem | tail -1) / 1024 )) MB"
done

echo "yardstick (ours / the same draw calls replayed by plain SDL in turns with each run; medians of $runs runs):"
printf '%-26s %6s %17s %17s %6s\n' screen frames "ours mean/worst" "SDL mean/worst" ratio
for run in new_player fail; do
  awk -F'\t' '
    $5 == "" { printf "%-26s no replay\n", $1; next }
    { printf "%-26s %6s %8.2f/%-8.2f %8.2f/%-8.2f %6.2f\n", $1, $2, $3, $4, $5, $6, $7 }' \
    "$work/$run.medians"
done
