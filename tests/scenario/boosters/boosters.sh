#!/bin/bash
# The road past level 19 and the level-start screens, on one device against
# one set of stand-in services. First run: a new player's level 1 with the
# guide hand, which closes at the first drag. Then the save is moved on:
# at level 20 (a sandglass owned, the booster tutorial done) Play opens the
# prepare dialog, a sandglass is picked, the level starts with 10 s more and
# is won; the first prepare dialog runs its tutorial, which picks both
# boosters, and the flying thunder strikes a box; at level 7 the level
# pauses on its first-time tutorial, at level 6 on the freeze tutorial with
# its hand. Screenshots land in SHOTS.
set -u
game=$1 services=$2 levelcheck=$3 levels=$4 here=$5 shots=$6
. "$(dirname "${BASH_SOURCE[0]}")/../services.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../solutions.sh"
start_scenario

solve_levels 1 7 20

save() {  # save LEVEL SANDGLASSES [TUTORIAL_DONE]: the saved record moved on to LEVEL
    local done=true
    [ "${3:-1}" = 1 ] || done=false
    edit_save "$1" '{"levelReplayCount": 0,
      "userItemInfo": {"propSandglass": '"$2"', "finishedPrepareTutorial": '"$done"'}}'
}

run_solved guide
expect guide "打开 UI_GuideDialog"
save 20 1
run_solved prepare
expect prepare "准备进入关卡20"
save 20 0 0
run_solved prepare_tutorial
expect prepare_tutorial "===>准备进入游戏"
expect prepare_tutorial "开局飞雷("
save 7 0
run_solved tutorial
expect tutorial "打开 UI_TutorialDialog"
save 6 0
run_solved prop_tutorial
expect_shots guide guide_closed prepare prepare_picked prepare_anim prepare_playing prepare_win \
    prepare_tutorial_1 prepare_tutorial_3 thunder_launch thunder_hit tutorial tutorial_closed \
    prop_tutorial prop_tutorial_hand
echo "boosters scenario passed; screenshots in $shots"
