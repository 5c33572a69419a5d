#!/bin/bash
# The main road, twice on one device against one set of stand-in services.
# First run: a new player goes straight into level 1, wins it, claims (level
# 2 starts at once), wins level 2 and closes the win screen: home at level 3.
# Second run: home at the saved level, a swipe, level 3 lost to the clock:
# the revive dialog given up, the fail screen, then home. Screenshots land in SHOTS; the frame time while
# dragging on level 1 and each run's peak memory are printed.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"
rm -rf "$shots" && mkdir -p "$shots"

start_services

# The shipped levels' own solutions, so the run follows the levels as they are.
"$levelcheck" --quiet --scripts "$work/solutions" "$levels"/lv_{1,2,3}.json >/dev/null ||
    { echo "levelcheck found no solution for levels 1 to 3"; exit 1; }
expand_script "$here/first_run.script" "$work/first_run.script" "$work/solutions"
expand_script "$here/second_run.script" "$work/second_run.script" "$work/solutions"

run() {  # run NAME: one headless run of NAME.script
    local timer=()
    [ -x /usr/bin/time ] && timer=(/usr/bin/time -f "peak memory %M KiB" -o "$work/$1.mem")
    "${timer[@]}" "$game" --headless --script "$work/$1.script" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    cat "$work/$1.out"
    [ -f "$work/$1.mem" ] && echo "$1: $(tail -1 "$work/$1.mem")"
    if [ $rc -ne 0 ]; then
        tail -40 "$work/$1.log"
        exit 1
    fi
}

run first_run
run second_run
cp "$here/home_buttons.script" "$work/home_buttons.script"
run home_buttons
# Back from a win the arrival chain ran to its end; every home button answered.
grep -qF "===>home pop-up chain done" "$work/first_run.log" || { echo "no pop-up chain after the win"; exit 1; }
for key in UI_Setting UI_MenuDialog UI_EmailDialog UI_RankDialog UI_ShareDialog UI_YXQDialog; do
    grep -qF "打开 $key" "$work/home_buttons.log" ||
        { echo "home button of $key opened nothing"; tail -30 "$work/home_buttons.log"; exit 1; }
done
for s in playing win home home_again playing_red fail; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "main road passed; screenshots in $shots"
