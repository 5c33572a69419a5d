#!/bin/bash
# The journey map of a player at level 22: a first run signs the player in,
# the save is set to level 22, and the second run opens the journey tab,
# claims the rewards of level 15, puts the background of level 20 to use and
# scrolls up to the locked background of level 60; then level 50 is won and
# home shows the badge flight and the saving pot's "+200". Prints each run's exit
# code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"
start_scenario

# Level 50's own solution, so the win follows the level as it is shipped.
solve_levels 50

make_player
save_at_level 22
run_solved journey
expect journey "meCellIndex:" "the map found no marker row"
refuse journey "reward failed" "a journey reward failed"
# A won level with the pass open: its badges fly, the pot's coins jump.
edit_save 50 '{"userItemInfo": {"finishedPrepareTutorial": true}}'
run_solved after_win
expect after_win "打开 UI_BadgeFlyAnim" "no badge flight after the win"
expect_shots win_effects win_effects_later win_home journey journey_scrolled journey_claimed journey_bg_used \
    journey_locked home_new_bg
echo "journey map passed; screenshots in $shots"
