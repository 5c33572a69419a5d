#!/bin/bash
# One door kind's fixture level, end to end: levelcheck proves it with the
# board model and writes its solution as a script; the game plays that script
# headless and must win. Passes on both exit codes and the win in the log.
set -u
game=$1 levelcheck=$2 level=$3 shots=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$level" .json)

"$levelcheck" --scripts "$work" "$level" >"$work/check.out" 2>&1
rc=$?
cat "$work/check.out"
[ $rc -eq 0 ] || { echo "$name: levelcheck exit $rc"; exit 1; }
grep -q "1 proven, 0 failed" "$work/check.out" || { echo "$name: not proven"; exit 1; }

"$game" --headless --level "$level" --script "$work/$name.script" --shots "$shots" \
    --data "$work/data" >"$work/game.out" 2>"$work/game.log"
rc=$?
[ $rc -eq 0 ] || { echo "$name: game exit $rc"; tail -20 "$work/game.log"; exit 1; }
grep -qF "stand-in: win screen" "$work/game.log" || { echo "$name: no win"; tail -20 "$work/game.log"; exit 1; }
if grep -qF "level rejected" "$work/game.log"; then echo "$name: rejected"; exit 1; fi
echo "$name: proven and won"
