#!/bin/bash
# Share, the game club and mail of a player at level 12: a first run signs
# the player in, the save is set to level 12, the second run shares and
# claims the daily reward, claims the first invitation milestone of the
# stand-in's four friends and the club's reward once, and the third opens the
# mail from the side menu, claims one mail, then the rest, and deletes them.
# Prints each run's exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
start_scenario

make_player
save_at_level 12
run_script share
run_script mail
# The claims are in the saved record: the frozen-time props of the first
# milestone and of two mails, the bombs of the milestone and of a mail, the
# hammers of the club and of the newcomer mail.
python3 - "$work/device/store.db" <<'PY' || exit 1
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
save = json.loads(db.execute("SELECT value FROM kv WHERE key='TripleGameData'").fetchone()[0])
u = save["userItemInfo"]
problems = []
if not u.get("dailyEspecialShareClaimed"): problems.append("daily share not claimed")
if "1" not in u.get("inviteFriendRewardDict", {}): problems.append("first milestone not claimed")
if not u.get("claimedJoinYXQReward"): problems.append("club reward not claimed")
props = (u.get("propFrozenTime"), u.get("propBomb"), u.get("propHammer"))
if props != (3, 2, 4): problems.append("props (frozen time, bomb, hammer) %s, not (3, 2, 4)" % (props,))
if problems:
    print("saved record:", "; ".join(problems)); sys.exit(1)
print("saved: daily share, first milestone, club and mail rewards")
PY
expect_shots social_home share_daily share_daily_claimed share_invite share_invite_claimed club_joined \
    club_claimed mail_list mail_detail mail_claimed mail_claim_all mail_empty
echo "share, club and mail passed; screenshots in $shots"
