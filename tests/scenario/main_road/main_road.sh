#!/bin/bash
# The main road, twice on one device against one set of stand-in services.
# First run: a new player goes straight into level 1, wins it, claims (level
# 2 starts at once), wins level 2 and closes the win screen: home at level 3.
# Second run: home at the saved level, a swipe, level 3 lost to the clock:
# the revive dialog given up, the fail screen, then home. Screenshots land in SHOTS; the frame time while
# dragging on level 1 and each run's peak memory are printed.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"
start_scenario
peak_memory=1

# The shipped levels' own solutions, so the run follows the levels as they are.
solve_levels 1 2 3
run_solved first_run
run_solved second_run
run_solved home_buttons
# Back from a win the arrival chain ran to its end; every home button answered.
expect first_run "===>home pop-up chain done" "no pop-up chain after the win"
for key in UI_Setting UI_MenuDialog UI_EmailDialog UI_RankDialog UI_ShareDialog UI_YXQDialog; do
    expect home_buttons "打开 $key" "home button of $key opened nothing"
done
expect_shots playing win home home_again playing_red fail
echo "main road passed; screenshots in $shots"
