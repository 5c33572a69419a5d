#!/bin/bash
# The journey map of a player at level 22: a first run signs the player in,
# the save is set to level 22, and the second run opens the journey tab,
# claims the rewards of level 15, puts the background of level 20 to use and
# scrolls up to the locked background of level 60. Prints each run's exit
# code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
rm -rf "$shots" && mkdir -p "$shots" "$work/device"

start_services

run() { run_game "$1" "$here/$1.script"; }

run make_save
save_at_level 22
run journey
grep -qF "meCellIndex:" "$work/journey.log" || { echo "the map found no marker row"; exit 1; }
if grep -qF "reward failed" "$work/journey.log"; then echo "a journey reward failed"; exit 1; fi
for s in journey journey_scrolled journey_claimed journey_bg_used journey_locked home_new_bg; do
    [ -s "$shots/$s.png" ] || { echo "missing screenshot $s.png"; exit 1; }
done
echo "journey map passed; screenshots in $shots"
