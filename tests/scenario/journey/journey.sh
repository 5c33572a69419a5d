#!/bin/bash
# The journey map of a player at level 22: a first run signs the player in,
# the save is set to level 22, and the second run opens the journey tab,
# claims the rewards of level 15, puts the background of level 20 to use and
# scrolls up to the locked background of level 60; then level 50 is won and
# home shows the badge flight and the saving pot's "+200". Prints each run's exit
# code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots" "$work/device"

start_services

# Level 50's own solution, so the win follows the level as it is shipped.
"$levelcheck" --quiet --scripts "$work/solutions" "$levels"/lv_50.json >/dev/null ||
    { echo "levelcheck found no solution for level 50"; exit 1; }
run() {  # run NAME: NAME.script with "@solution N" replaced by the moves
    while IFS= read -r line; do
        if [[ $line == "@solution "* ]]; then cat "$work/solutions/lv_${line#@solution }.script"; else echo "$line"; fi
    done <"$here/$1.script" >"$work/$1.script"
    run_game "$1" "$work/$1.script"
}

make_player
save_at_level 22
run journey
grep -qF "meCellIndex:" "$work/journey.log" || { echo "the map found no marker row"; exit 1; }
if grep -qF "reward failed" "$work/journey.log"; then echo "a journey reward failed"; exit 1; fi
# A won level with the pass open: its badges fly, the pot's coins jump.
python3 - "$work/device/store.db" <<'PY' || { echo "could not edit the save"; exit 1; }
import json, sqlite3
db = sqlite3.connect(__import__("sys").argv[1])
get = lambda k: db.execute("SELECT value FROM kv WHERE key=?", (k,)).fetchone()[0]
data = json.loads(get("TripleGameData"))
data["level"], data["levelEncode"] = 50, False
data["userItemInfo"]["finishedPrepareTutorial"] = True
db.execute("UPDATE kv SET value=? WHERE key='TripleGameData'", (json.dumps(data, ensure_ascii=False),))
db.execute("UPDATE kv SET value=? WHERE key='LocalDataVersion'", (int(get("LocalDataVersion")) + 100,))
db.commit()
PY
run after_win
grep -qF "打开 UI_BadgeFlyAnim" "$work/after_win.log" || { echo "no badge flight after the win"; exit 1; }
for s in win_effects win_effects_later win_home journey journey_scrolled journey_claimed journey_bg_used journey_locked home_new_bg; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "journey map passed; screenshots in $shots"
