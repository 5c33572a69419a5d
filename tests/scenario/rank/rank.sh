#!/bin/bash
# The rankings of a level-60 player in Guangdong against the stand-in
# services with their seeded boards: a first run signs the player in, the
# save is set to level 60 with passes this week and last, and the second run
# is paid last week's award on arrival, then views both weekly boards, the
# all-time board and the reward help. Prints
# each run's exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
start_scenario

make_player
save_at_level 60 '{"headInfo":{"province":"广东","headName":"方块达人"}}'
# Two passes this week and forty last week on the server, as won levels would give: last
# week's place waits as an award.
python3 - "$work/services/services.db" <<'PY' || { echo "could not add the passes"; exit 1; }
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
me = db.execute("SELECT openid FROM players WHERE openid NOT LIKE 'seed_rank_%'").fetchone()[0]
week = db.execute("SELECT MAX(week) FROM weekly").fetchone()[0]
db.execute("INSERT OR REPLACE INTO weekly (openid, week, score, at) VALUES (?, ?, 2, 0)", (me, week))
db.execute("INSERT OR REPLACE INTO weekly (openid, week, score, at) VALUES (?, ?, 40, 0)",
           (me, week - 1))
db.execute("UPDATE players SET province = '广东' WHERE openid = ?", (me,))
db.commit()
PY
run_script view
refuse view "===>rank reply" "a reply was dropped without a change of choice"
expect view "===>week rank award: rank" "no weekly award was paid"
expect_shots rank_award rank_week rank_week_tip rank_last_week rank_world rank_help
echo "rankings passed; screenshots in $shots"
