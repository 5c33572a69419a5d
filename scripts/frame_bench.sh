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
# second to the next (a plain C loop over a 720x1280 buffer, pinned to one
# core, takes 1.0 or 1.3 ms by the moment it runs in; the queue's draw calls
# in our run and the same calls replayed, the same instructions to the
# count, came out 0.64 to 1.49 of each other screen by screen). Each road is
# timed FRAME_BENCH_RUNS times (default 5, each on a new device) and its
# trace replayed as often, taking turns. The screens' figures printed are
# the medians of those runs. The ratio is taken between each frame's best
# time over the runs, averaged over the screen, on either side: the frame as
# the machine's neighbours let it run, which a slow stretch in one run or
# another no longer moves.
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
      --shots "$work/shots" --services "$url" --data "$work/device.$r" --frame-times \
      >"$work/$run.$r.out" 2>"$work/$run.$r.log" ||
      { echo "frame_bench: $run failed"; tail -20 "$work/$run.$r.log"; exit 1; }
    "$replay" --tsv --frame-times "$work/$run.trace" >"$work/$run.$r.replay"
  done
done

# "LABEL: N frames drawn, mean M ms, worst W ms" from the timed runs and
# "LABEL<tab>frames<tab>ours mean, worst<tab>plain mean, worst" from the
# replays: the median of each figure over the runs, joined by label.
medians() {  # medians RUN: label, frames, ours mean, worst, plain mean, worst (tab-separated)

  awk -F'\t' '
    function median(s,   v, n, i, j, t) {
      n = split(s, v, " ")
      for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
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
    /: frame times/ { next }
    { sdl_mean[$1] = sdl_mean[$1] " " $5; sdl_worst[$1] = sdl_worst[$1] " " $6 }
    END {
      for (i = 1; i <= n; ++i) {
        l = order[i]
        printf "%s\t%s\t%s\t%s\t%s\t%s\n", l, frames[l], median(mean[l]), median(worst[l]),
               (l in sdl_mean) ? median(sdl_mean[l]) : "", (l in sdl_worst) ? median(sdl_worst[l]) : ""
      }
    }' "$work/$1".*.out "$work/$1".*.replay
}

# "LABEL: frame times T1 T2 ..." of each run, ours (.out) and the replay's:
# per side and screen, each frame's best time over the runs (up to the
# frames every run drew), averaged over the screen.
bests() {  # bests RUN: label, ours, plain (tab-separated)
  awk '
    /: frame times/ {
      i = index($0, ": frame times"); label = substr($0, 1, i - 1)
      side = FILENAME ~ /\.out$/ ? "ours" : "plain"
      if (side == "ours" && !(label in seen)) { seen[label] = 1; order[++labels] = label }
      key = side SUBSEP label
      n = split(substr($0, i + 13), t, " ")
      if (!(key in count) || n < count[key]) count[key] = n
      for (j = 1; j <= n; ++j) {
        k = key SUBSEP j
        if (!(k in best) || t[j] + 0 < best[k]) best[k] = t[j] + 0
      }
    }
    function mean(key,   j, sum) {
      if (!(key in count) || count[key] == 0) return ""
      for (j = 1; j <= count[key]; ++j) sum += best[key SUBSEP j]
      return sum / count[key]
    }
    END {
      for (i = 1; i <= labels; ++i)
        printf "%s\t%s\t%s\n", order[i], mean("ours" SUBSEP order[i]), mean("plain" SUBSEP order[i])
    }' "$work/$1".*.out "$work/$1".*.replay
}

for run in new_player fail; do
  medians "$run" >"$work/$run.medians"
  bests "$run" >"$work/$run.bests"
  awk -F'\t' '{ printf "%-22s %s frames drawn, mean %.2f ms, worst %.2f ms\n", $1 ":", $2, $3, $4 }' \
    "$work/$run.medians"
  echo "$run: peak memory $(( $(sort -n "$work/$run".*.mem | tail -1) / 1024 )) MB"
done

echo "yardstick (ours / the same draw calls replayed by plain SDL; medians of $runs runs; each frame's best of the runs, and their ratio):"
printf '%-22s %6s %17s %17s %13s %6s\n' screen frames "ours mean/worst" "SDL mean/worst" "best ours/SDL" ratio
for run in new_player fail; do
  awk -F'\t' '
    FILENAME ~ /\.bests$/ { ours[$1] = $2; plain[$1] = $3; next }
    $5 == "" { printf "%-22s no replay\n", $1; next }
    { printf "%-22s %6s %8.2f/%-8.2f %8.2f/%-8.2f %6.2f/%-6.2f %6.2f\n", $1, $2, $3, $4, $5, $6,
             ours[$1], plain[$1], (plain[$1] > 0 ? ours[$1] / plain[$1] : 0) }' \
    "$work/$run.bests" "$work/$run.medians"
done
