#!/bin/bash
# Props and revive against the stand-in services, as a debug player (its
# open id is in the services' remote config): level 9 lost on time, revived
# for coins and won; the pause and leave dialogs; level 9 again won by the
# missile. Prints each run's exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots" "$work/device"

gm=desk_propsscenario
sed "s/\"gmIDs\": \[\]/\"gmIDs\": [\"$gm\"]/" "$here/../../../standin/remote_config.json" >"$work/remote_config.json"
grep -q "$gm" "$work/remote_config.json" || { echo "remote config without the debug id"; exit 1; }
echo "{\"openid\":\"$gm\"}" >"$work/device/desktop_account.json"

start_services --remote-config "$work/remote_config.json"

"$levelcheck" --quiet --scripts "$work/solutions" "$levels"/lv_9.json >/dev/null ||
    { echo "levelcheck found no solution for level 9"; exit 1; }
while IFS= read -r line; do
    case $line in
        "@solution "*) cat "$work/solutions/lv_${line#@solution }.script" ;;
        "@next "*)  # the overlay's next level, that many times
            for ((i = 0; i < ${line#@next }; i++)); do
                echo "tap UIMgr/Panel/UI_GamePanel/GM/Btn_Next"
                echo "wait 1"
                echo "wait-active UIMgr/Panel/UI_GamePanel 30"
                echo "wait 1"
            done ;;
        *) echo "$line" ;;
    esac
done <"$here/props.script" >"$work/props.script"

"$game" --headless --script "$work/props.script" --shots "$shots" --services "$url" \
    --data "$work/device" >"$work/props.out" 2>"$work/props.log"
rc=$?
echo "props: exit $rc"
cat "$work/props.out"
grep -E "游戏失败:" "$work/props.log" | head -5
if [ $rc -ne 0 ]; then
    tail -40 "$work/props.log"
    exit 1
fi
grep -q "游戏失败:时间到了" "$work/props.log" || { echo "no time-up fail in the log"; exit 1; }
for s in revive revived win_after_revive pause leave prop_dialog missile_targets missile_win; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "props scenario passed; screenshots in $shots"
