#!/bin/bash
# The daily race from the home page of a player at level 80: a first run
# signs the player in, the save is set to level 80 (nothing else due on
# arrival), and the second run taps the racing button: the invitation, the
# matching up to "100/100", the race board of a fresh race with its help,
# the board again from the button once the race runs, and level 80 played from
# the board's challenge and won, back home as the first step climbed. Prints
# each run's exit code and output; screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"
start_scenario

# Level 80's own solution, so the win follows the level as it is shipped.
solve_levels 80

make_player
# Launched today with today's arrival offers seen and the first-race
# invitation shown, so the home screen opens nothing by itself.
now=$(python3 -c 'import time; print(int(time.time() * 1000) + time.localtime().tm_gmtoff * 1000)')
save_at_level 80 '{"lastLaunchTimeMs": '"$now"', "raceInfo": {"firstTiped": true},
  "userItemInfo": {"firstCharged": true, "dailyPopedWeekCard": true, "dailyPopedDailyReward": true,
                   "finishedPrepareTutorial": true}}'
run_solved race
for line in "===>OnAnimEnd Called!" "匹配成功,开始活动" "===>UI_RaceHelp On_AnimEnd"; do
    expect race "$line"
done
expect race "===>All Win Anim End!" "the won level did not climb"
expect_shots race_home race_invitation race_match race_board race_help race_board_again race_board_climb \
    race_board_won
echo "race screens passed; screenshots in $shots"
