#!/bin/bash
# The badge pass from the home page of a player at level 40: a first run
# signs the player in, the save is set to level 40, and the second run opens
# the pass from its home button, closes the first-visit help and claims the
# free reward of grade 0. Prints each run's exit code and output;
# screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots" "$work/device"

start_services

run() {  # run NAME: one headless run of NAME.script
    "$game" --headless --script "$here/$1.script" --shots "$shots" --services "$url" \
        --data "$work/device" >"$work/$1.out" 2>"$work/$1.log"
    local rc=$?
    echo "$1: exit $rc"
    cat "$work/$1.out"
    if [ $rc -ne 0 ]; then
        tail -40 "$work/$1.log"
        exit 1
    fi
}

run make_save
db=$work/device/store.db
[ -f "$db" ] || { echo "no save store under the device folder"; ls -R "$work/device"; exit 1; }
# A save at level 40 (plain, not masked), newer than the server's copy so it goes up.
python3 - "$db" <<'PY' || { echo "could not write the save"; exit 1; }
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM kv WHERE key='LocalDataVersion'").fetchone()
version = int(row[0]) if row else 0
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('TripleGameData', ?)",
           ('{"level":40,"levelEncode":false,"userItemInfo":{}}',))
db.execute("INSERT OR REPLACE INTO kv (key, value) VALUES ('LocalDataVersion', ?)", (version + 10,))
db.commit()
PY
run claim
grep -qF "===> grade:0" "$work/claim.log" || { echo "the pass did not place its list"; exit 1; }
if grep -qF "状态不对" "$work/claim.log"; then echo "a claim was refused"; exit 1; fi
for s in badge_home badge_pass badge_claimed; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "badge pass passed; screenshots in $shots"
