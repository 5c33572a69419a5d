#!/bin/bash
# The badge pass from the home page of a player at level 40: a first run
# signs the player in, the save is set to level 40, and the second run opens
# the pass from its home button, closes the first-visit help and claims the
# free reward of grade 0. Prints each run's exit code and output;
# screenshots land in SHOTS.
set -u
game=$1 services=$2 here=$3 shots=$4
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
start_scenario

make_player
save_at_level 40
run_script claim
expect claim "===> grade:0" "the pass did not place its list"
refuse claim "状态不对" "a claim was refused"
expect_shots badge_home badge_pass badge_claimed
echo "badge pass passed; screenshots in $shots"
