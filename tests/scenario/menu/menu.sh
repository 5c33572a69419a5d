#!/bin/bash
# The side menu of a level-8 player: a first run signs the player in, the
# save is set to level 8 with a name, and the second run opens the menu,
# redeems the newcomer code "LUMO520", switches the music off, reads the
# privacy policy and changes the province in the profile. The save must hold
# the gift, the switch and the province. Prints each run's exit code and
# output; screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
start_scenario

make_player
save_at_level 8 '{"headInfo":{"headName":"方块达人","headIconId":1,"headBorderId":1}}'
run_script menu
expect menu "===>Btn_Exchange" "the redeem dialog took no code"
expect_shots menu redeem redeem_done settings privacy profile profile_frames province province_confirm menu_after
python3 - "$work/device/store.db" <<'PY' || exit 1
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
save = json.loads(db.execute("SELECT value FROM kv WHERE key='TripleGameData'").fetchone()[0])
items, head = save["userItemInfo"], save["headInfo"]
print(f"saved: noob gift {items.get('noobGiftUsed')}, music {save['music']}, province {head['province']}")
if not items.get("noobGiftUsed") or save["music"] or head["province"] != "北京":
    sys.exit("the save does not hold the gift, the switch and the province")
PY
echo "side menu passed; screenshots in $shots"
