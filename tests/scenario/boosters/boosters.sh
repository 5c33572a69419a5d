#!/bin/bash
# The road past level 19 and the level-start screens, on one device against
# one set of stand-in services. First run: a new player's level 1 with the
# guide hand, which closes at the first drag. Then the save is moved on:
# at level 20 (a sandglass owned, the booster tutorial done) Play opens the
# prepare dialog, a sandglass is picked, the level starts with 10 s more and
# is won; the first prepare dialog runs its tutorial, which picks both
# boosters, and the flying thunder strikes a box; at level 7 the level
# pauses on its first-time tutorial, at level 6 on the freeze tutorial with
# its hand. Screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots"

start_services

"$levelcheck" --quiet --scripts "$work/solutions" "$levels"/lv_{1,7,20}.json >/dev/null ||
    { echo "levelcheck found no solution for levels 1, 7 and 20"; exit 1; }
expand() {  # expand NAME: NAME.script with "@solution N" replaced by the moves
    while IFS= read -r line; do
        if [[ $line == "@solution "* ]]; then cat "$work/solutions/lv_${line#@solution }.script"; else echo "$line"; fi
    done <"$here/$1.script" >"$work/$1.script"
}

# save LEVEL SANDGLASSES [TUTORIAL_DONE]: the device's save moved to LEVEL,
# newer than the server's copy.
save() {
    python3 - "$work/device/store.db" "$1" "$2" "${3:-1}" <<'PY' || { echo "could not edit the save"; exit 1; }
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
get = lambda k: db.execute("SELECT value FROM kv WHERE key=?", (k,)).fetchone()[0]
data = json.loads(get("TripleGameData"))
data["level"], data["levelEncode"] = int(sys.argv[2]), False
data["levelReplayCount"] = 0
data["userItemInfo"]["propSandglass"] = int(sys.argv[3])
data["userItemInfo"]["finishedPrepareTutorial"] = sys.argv[4] == "1"
db.execute("UPDATE kv SET value=? WHERE key='TripleGameData'", (json.dumps(data, ensure_ascii=False),))
db.execute("UPDATE kv SET value=? WHERE key='LocalDataVersion'", (int(get("LocalDataVersion")) + 100,))
db.commit()
PY
}

run() {  # run NAME: one headless run of NAME.script
    expand "$1"
    "$game" --headless --script "$work/$1.script" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    cat "$work/$1.out"
    if [ $rc -ne 0 ]; then
        tail -40 "$work/$1.log"
        exit 1
    fi
}
expect() {  # expect NAME TEXT: the run's log holds the text
    grep -qF -- "$2" "$work/$1.log" || { echo "$1: missing \"$2\""; tail -40 "$work/$1.log"; exit 1; }
}

run guide
expect guide "打开 UI_GuideDialog"
save 20 1
run prepare
expect prepare "准备进入关卡20"
save 20 0 0
run prepare_tutorial
expect prepare_tutorial "===>准备进入游戏"
expect prepare_tutorial "开局飞雷("
save 7 0
run tutorial
expect tutorial "打开 UI_TutorialDialog"
save 6 0
run prop_tutorial
for s in guide guide_closed prepare prepare_picked prepare_anim prepare_playing prepare_win \
    prepare_tutorial_1 prepare_tutorial_3 thunder_launch thunder_hit tutorial tutorial_closed \
    prop_tutorial prop_tutorial_hand; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "boosters scenario passed; screenshots in $shots"
