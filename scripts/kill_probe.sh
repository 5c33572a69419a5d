#!/usr/bin/env bash
# Kill -9 survival: plays the main road on one device against the stand-in
# services and kills the game at a random moment, KILLS times (default 40);
# after each kill the store must pass SQLite's integrity check and hold a
# readable player record (or one kept aside for the login) whose level never
# went back.
# Prints the kills and the saves lost (0 is the only good figure).
set -euo pipefail
build=${1:-build/release}
kills=${KILLS:-40}
here=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lumoro"
services="$build/standin/lumoro-services"
. "$here/tests/scenario/services.sh"
. "$here/tests/scenario/solutions.sh"
start_services

"$build/tools/levelcheck/levelcheck" --quiet --scripts "$work/solutions" \
  "$here"/content/maingame/levels/lv_{1,2}.json >/dev/null
expand_script "$here/bench/frames/new_player.script" "$work/road.script" "$work/solutions"

check() {  # prints the saved player's level (0: none yet), or fails
  python3 - "$work/device/store.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the store fails its integrity check"
kv = dict(db.execute("SELECT key, value FROM kv"))
# A save kept aside (a boot killed before its first save) waits for the
# login to take the server's copy: the level it held is what counts.
text = kv.get("TripleGameData") or kv.get("TripleGameDataUnreadable") or ""
if not text:
    print(0)
    sys.exit(0)
save = json.loads(text)
assert save.get("level", 0) >= 1 and "userItemInfo" in save, "the saved record is no player"
print(save["level"])
PY
}

lost=0 level=0 highest=0
for i in $(seq "$kills"); do
  "$game" --headless --script "$work/road.script" --shots "$work/shots" --services "$url" \
    --data "$work/device" >/dev/null 2>&1 &
  pid=$!
  sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.2f", 0.1 + rand() * 2.5 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if now=$(check 2>"$work/check.err"); then
    if [ "$now" -lt "$level" ]; then
      lost=$((lost + 1))
      echo "kill $i: the save went back from level $level to $now"
    fi
    level=$now
    [ "$now" -gt "$highest" ] && highest=$now
  else
    lost=$((lost + 1))
    echo "kill $i: $(tail -1 "$work/check.err")"
  fi
  # Now and then a new player again, so the first save is killed too.
  if [ $((i % 10)) -eq 0 ]; then rm -rf "$work/device"; level=0; fi
done
echo "kill -9 survival: $kills kills, $lost saves lost (highest level reached $highest)"
[ "$lost" -eq 0 ]
