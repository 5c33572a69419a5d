#!/bin/sh
# Runs the game on a level with a script; passes only when the game exits 0
# and its log holds the expected line.
# usage: expect_log.sh LUMORO LEVEL SCRIPT SHOTS DATA EXPECTED
set -u
lumoro=$1 level=$2 script=$3 shots=$4 data=$5 expected=$6
log=$(mktemp)
"$lumoro" --headless --level "$level" --script "$script" --shots "$shots" --data "$data" >"$log" 2>&1
rc=$?
cat "$log"
found=0
grep -q -- "$expected" "$log" && found=1
rm -f "$log"
[ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
[ $found -eq 1 ] || { echo "missing: $expected"; exit 1; }
echo "exit code 0, found: $expected"
