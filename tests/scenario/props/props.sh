#!/bin/bash
# Props and revive against the stand-in services, as a debug player (its
# open id is in the services' remote config): level 9 lost on time, revived
# for coins and won; the pause and leave dialogs; level 9 again won by the
# missile. Prints each run's exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"

gm=desk_propsscenario
sed "s/\"gmIDs\": \[\]/\"gmIDs\": [\"$gm\"]/" "$here/../../../standin/remote_config.json" >"$work/remote_config.json"
grep -q "$gm" "$work/remote_config.json" || { echo "remote config without the debug id"; exit 1; }
start_scenario --remote-config "$work/remote_config.json"
echo "{\"openid\":\"$gm\"}" >"$work/device/desktop_account.json"

solve_levels 9
run_solved props
grep -E "游戏失败:" "$work/props.log" | head -5
expect props "游戏失败:时间到了" "no time-up fail in the log"
expect_shots revive revived win_after_revive pause leave prop_dialog missile_targets missile_win
echo "props scenario passed; screenshots in $shots"
