# Sourced after services.sh by the scripts that play the shipped levels (they
# set $work, and $levelcheck and $levels for solve_levels): expand_script IN
# OUT SOLUTIONS writes IN with "@solution N" replaced by levelcheck's solution
# of level N (SOLUTIONS/lv_N.script), "@touch N" by a press and release on the
# first box that solution moves (no move) and "@next N" by N taps on the debug
# overlay's next level.
expand_script() {
    local in=$1 out=$2 solutions=$3 line x y i
    while IFS= read -r line; do
        if [[ $line == "@solution "* ]]; then
            cat "$solutions/lv_${line#@solution }.script"
        elif [[ $line == "@touch "* ]]; then
            read -r _ x y _ < <(grep -m1 '^drag-cells' "$solutions/lv_${line#@touch }.script")
            echo "drag-cells $x $y $x $y 0.2"
        elif [[ $line == "@next "* ]]; then
            for ((i = 0; i < ${line#@next }; i++)); do
                echo "tap UIMgr/Panel/UI_GamePanel/GM/Btn_Next"
                echo "wait 1"
                echo "wait-active UIMgr/Panel/UI_GamePanel 30"
                echo "wait 1"
            done
        else
            echo "$line"
        fi
    done <"$in" >"$out"
}

solve_levels() {  # solve_levels N...: levelcheck's solutions of the shipped levels N... in $work/solutions
    local n files=()
    for n; do files+=("$levels/lv_$n.json"); done
    "$levelcheck" --quiet --scripts "$work/solutions" "${files[@]}" >/dev/null ||
        { echo "levelcheck found no solution for levels $*"; exit 1; }
}

run_solved() {  # run_solved NAME: run_game NAME on the scenario's NAME.script, expanded
    expand_script "$here/$1.script" "$work/$1.script" "$work/solutions"
    run_game "$1" "$work/$1.script"
}
