#!/usr/bin/env bash
# Frame figures of the main road at 720x1280, headless (software renderer),
# against the stand-in services: the mean and worst frame of each screen
# (every frame drawn and timed, as on a screen; the "measure" steps mark the
# screens, and the frames outside them are printed as well), and the peak
# memory of each run. Then the yardstick: the same runs on a device of
# their own record every draw call; each trace is replayed by a plain SDL
# program (draw_replay) and every screen's figures are printed beside the
# replay's, with the ratio of the means (ours / plain SDL; we aim to stay
# within 1.2). Our figures come from the timed runs, which write no trace.
# The machine is shared: its speed drifts by a third from one second to the
# next (a plain C loop over a 720x1280 buffer, pinned to one core, takes 1.0
# or 1.3 ms by the moment it runs in), so a screen's mean lands in a fast or a
# slow stretch on either side. Each road is timed FRAME_BENCH_RUNS times
# (default 5, each on a new device) and its trace replayed as often, taking
# turns; the screens' figures printed are the medians of those runs, and the
# ratio is taken between each side's best run of the screen (the one that met
# the machine's neighbours least), which stays put where the medians' ratio
# does not.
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

# The traces first (their runs are not timed), then the timed runs and the
# replays in turn, so both sides see the same moments of the machine.
for run in new_player fail; do
  "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
    --shots "$work/shots" --services "$url" --data "$work/traced" \
    --record-draws "$work/$run.trace" >/dev/null 2>"$work/$run.traced.log" ||
    { echo "frame_bench: $run (recording) failed"; tail -20 "$work/$run.traced.log"; exit 1; }
done
for ((r = 1; r <= runs; r++)); do
  for run in new_player fail; do
    /usr/bin/time -f "%M" -o "$work/$run.$r.mem" \
      "$game" --headless --width 720 --height 1280 --script "$work/$run.script" \
      --shots "$work/shots" --services "$url" --data "$work/device.$r" \
      >"$work/$run.$r.out" 2>"$work/$run.$r.log" ||
      { echo "frame_bench: $run failed"; tail -20 "$work/$run.$r.log"; exit 1; }
    "$replay" --tsv "$work/$run.trace" >"$work/$run.$r.replay"
  done
done

# "LABEL: N frames drawn, mean M ms, worst W ms" from the timed runs and
# "LABEL<tab>frames<tab>ours mean, worst<tab>plain mean, worst" from the
# replays: the median of each figure over the runs and the best mean of each
# side, joined by label.
medians() {  # medians RUN: label, frames, ours mean, worst, plain mean, worst, ours best, plain best

  awk -F'\t' '
    function median(s,   v, n, i, j, t) {
      n = split(s, v, " ")
      for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function least(s,   v, n, i, m) {
      n = split(s, v, " ")
      m = v[1] + 0
      for (i = 2; i <= n; ++i) if (v[i] + 0 < m) m = v[i] + 0
      return m
    }
    FILENAME ~ /\.out$/ {
      if (match($0, /: [0-9]+ frames drawn, mean [0-9.]+ ms, worst [0-9.]+ ms$/)) {
        label = substr($0, 1, RSTART - 1)
        split(substr($0, RSTART + 2), f, /[ ,]+/)
        if (!(label in frames)) order[++n] = label
        frames[label] = f[1]; mean[label] = mean[label] " " f[5]; worst[label] = worst[label] " " f[8]
      }
      next
    }
    { sdl_mean[$1] = sdl_mean[$1] " " $5; sdl_worst[$1] = sdl_worst[$1] " " $6 }
    END {
      for (i = 1; i <= n; ++i) {
        l = order[i]
        printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", l, frames[l], median(mean[l]), median(worst[l]),
               (l in sdl_mean) ? median(sdl_mean[l]) : "", (l in sdl_worst) ? median(sdl_worst[l]) : "",
               least(mean[l]), (l in sdl_mean) ? least(sdl_mean[l]) : ""
      }
    }' "$work/$1".*.out "$work/$1".*.replay
}

for run in new_player fail; do
  medians "$run" >"$work/$run.medians"
  awk -F'\t' '{ printf "%-22s %s frames drawn, mean %.2f ms, worst %.2f ms\n", $1 ":", $2, $3, $4 }' \
    "$work/$run.medians"
  echo "$run: peak memory $(( $(sort -n "$work/$run".*.mem | tail -1) / 1024 )) MB"
done

echo "yardstick (ours / the same draw calls replayed by plain SDL; medians of $runs runs, ratio of the best runs):"
printf '%-22s %6s %17s %17s %13s %6s\n' screen frames "ours mean/worst" "SDL mean/worst" "best ours/SDL" ratio
for run in new_player fail; do
  awk -F'\t' '
    $5 == "" { printf "%-22s no replay\n", $1; next }
    { printf "%-22s %6s %8.2f/%-8.2f %8.2f/%-8.2f %6.2f/%-6.2f %6.2f\n", $1, $2, $3, $4, $5, $6, $7, $8,
             ($8 > 0 ? $7 / $8 : 0) }' "$work/$run.medians"
done
