#!/bin/bash
# The badge pass from the home page of a player at level 40: a first run
# signs the player in, the save is set to level 40, and the second run opens
# the pass from its home button, closes the first-visit help and claims the
# free reward of grade 0. Prints each run's exit code and output;
# screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots" "$work/device"

start_services

run() { run_game "$1" "$here/$1.script"; }

make_player
save_at_level 40
run claim
grep -qF "===> grade:0" "$work/claim.log" || { echo "the pass did not place its list"; exit 1; }
if grep -qF "状态不对" "$work/claim.log"; then echo "a claim was refused"; exit 1; fi
for s in badge_home badge_pass badge_claimed; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "badge pass passed; screenshots in $shots"
