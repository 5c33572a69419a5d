#!/bin/sh
# Every box-kind fixture: levelcheck proves it and writes its solution, then
# the game plays that solution headless and must exit 0 having reached the
# win screen. Prints one line per fixture and a summary.
# usage: play_kinds.sh LUMORO LEVELCHECK FIXTURE_DIR WORK_DIR
set -u
lumoro=$1 levelcheck=$2 fixtures=$3 work=$4
rm -rf "$work" && mkdir -p "$work/scripts" "$work/logs"
if ! "$levelcheck" --quiet --scripts "$work/scripts" "$fixtures"; then
    echo "levelcheck did not prove every fixture"
    exit 1
fi
failed=0 played=0
for level in "$fixtures"/*.json; do
    name=$(basename "$level" .json)
    log="$work/logs/$name.log"
    "$lumoro" --headless --level "$level" --script "$work/scripts/$name.script" \
        --data "$work/data/$name" >"$log" 2>&1
    rc=$?
    played=$((played + 1))
    if [ $rc -ne 0 ]; then
        echo "$name: exit code $rc"; tail -5 "$log"; failed=$((failed + 1))
    elif ! grep -q "stand-in: win screen" "$log"; then
        echo "$name: no win"; tail -5 "$log"; failed=$((failed + 1))
    else
        echo "$name: won"
    fi
done
echo "$played fixtures played, $failed failed"
[ $failed -eq 0 ]
