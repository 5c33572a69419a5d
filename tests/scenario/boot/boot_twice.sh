#!/bin/bash
# Two runs of the game on one device against one set of stand-in services:
# the first signs in, creates the player on the server and reaches the main
# scene; the second finds the same player and its save.
set -u
game=$1 services=$2 here=$3
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"

start_services

run() {  # run NAME SCRIPT: one headless boot, log in $work/NAME.log
    local start end
    start=$(date +%s%N)
    "$game" --headless --script "$here/$2.script" --shots "$work/shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    end=$(date +%s%N)
    local spend home
    spend=$(grep -o 'spend [0-9]* ms' "$work/$1.log" | head -1)
    home=$(grep -o 'home panel shown [0-9]* ms' "$work/$1.log" | head -1)
    echo "$1: exit $rc, boot routine ${spend:-(no spend line)}, ${home:-no home panel}, process wall $(( (end - start) / 1000000 )) ms"
    if [ $rc -ne 0 ]; then
        tail -30 "$work/$1.log"
        return 1
    fi
}

run first level1 || exit 1
expect first "===>ZV验证token成功!"
expect first "服务端登录成功"
expect first "OnGameDataReady end"
expect first "====> ready to mainScene"
expect first "App Start"

run second home || exit 1
expect second "服务端登录成功"
expect second "App Start"
refuse second "OnZVLoginSuccess ignored"

# The same open id both times, and the server kept the first run's save.
first_id=$(grep -o 'signed in as [^ ]*' "$work/first.log" | head -1)
second_id=$(grep -o 'signed in as [^ ]*' "$work/second.log" | head -1)
[ -n "$first_id" ] && [ "$first_id" = "$second_id" ] || { echo "open ids differ: '$first_id' '$second_id'"; exit 1; }
refuse second "===>save merge: take server"
expect first "准备进入关卡1"   # a new player goes straight into level 1
refuse second "准备进入关卡1"  # the returning one sees the home panel
echo "ok"
