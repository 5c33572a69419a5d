#!/bin/bash
# The daily reward and the endless treasure of a level-120 player: a first
# run signs the player in, the save is set to level 120 and the treasure's
# window is opened around today; the second run claims the free daily step
# and the next one by video, then the treasure's free first step and its
# bought second step. The save must hold each claim once. Prints each run's
# exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"

# The stand-in's remote config with the treasure's window around today.
python3 - "$here/../../../standin/remote_config.json" "$work/remote_config.json" <<'PY' || exit 1
import datetime, json, sys
config = json.load(open(sys.argv[1], encoding="utf-8"))
now = datetime.datetime.now()
config["endlessTeasureID"] = 7
config["endlessTeasureStartTime"] = (now - datetime.timedelta(days=1)).strftime("%Y-%m-%d %H:%M:%S")
config["endlessTeasureEndTime"] = (now + datetime.timedelta(days=20)).strftime("%Y-%m-%d %H:%M:%S")
config["endlessTeasureStartLv"] = 100
json.dump(config, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
PY
start_scenario --remote-config "$work/remote_config.json"

make_player
save_at_level 120
run_script claim
expect_shots rewards_home daily_reward daily_claimed endless endless_claimed endless_bought
# What the run saved: two daily steps, the chain past its bought step, each once.
python3 - "$work/device/store.db" <<'PY' || exit 1
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
save = json.loads(db.execute("SELECT value FROM kv WHERE key='TripleGameData'").fetchone()[0])
daily = save["userItemInfo"]["dailyRewardClaimedCount"]
chain = save["endlessInfo"]
print(f"saved: daily steps {daily}, endless claimed {chain['claimedCount']}, "
      f"bought {chain['purchasedList']}")
if daily != 2 or chain["claimedCount"] != 2 or chain["purchasedList"] != [6001]:
    sys.exit("the save does not hold the claims once each")
PY
echo "daily reward and endless treasure passed; screenshots in $shots"
