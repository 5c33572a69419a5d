#!/bin/bash
# The main road, twice on one device against one set of stand-in services.
# First run: a new player goes straight into level 1, wins it, claims (level
# 2 starts at once), wins level 2 and closes the win screen: home at level 3.
# Second run: home at the saved level, a swipe, level 3 lost to the clock:
# the fail screen, then home. Screenshots land in SHOTS; the frame time while
# dragging on level 1 and each run's peak memory are printed.
set -u
game=$1 services=$2 here=$3 shots=$4
work=$(mktemp -d)
svc_pid=
cleanup() {
    [ -n "$svc_pid" ] && kill "$svc_pid" 2>/dev/null && wait "$svc_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots" && mkdir -p "$shots"

coproc SVC { exec "$services" --port 0 --data "$work/services" 2>"$work/services.log"; }
svc_pid=$SVC_PID
read -r -t 10 port <&"${SVC[0]}" || { echo "lumoro-services did not start"; cat "$work/services.log"; exit 1; }
url="http://127.0.0.1:$port/"

run() {  # run NAME: one headless run of NAME.script
    local timer=()
    [ -x /usr/bin/time ] && timer=(/usr/bin/time -f "peak memory %M KiB" -o "$work/$1.mem")
    "${timer[@]}" "$game" --headless --script "$here/$1.script" --shots "$shots" --services "$url" \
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
for s in playing win home home_again playing_red fail; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "main road passed; screenshots in $shots"
