# Sourced by the scripts that play the shipped levels (they set $work):
# expand_script IN OUT SOLUTIONS writes IN with "@solution N" replaced by
# levelcheck's solution of level N (SOLUTIONS/lv_N.script) and "@touch N" by a
# press and release on the first box that solution moves (no move).
expand_script() {
    local in=$1 out=$2 solutions=$3 line x y
    while IFS= read -r line; do
        if [[ $line == "@solution "* ]]; then
            cat "$solutions/lv_${line#@solution }.script"
        elif [[ $line == "@touch "* ]]; then
            read -r _ x y _ < <(grep -m1 '^drag-cells' "$solutions/lv_${line#@touch }.script")
            echo "drag-cells $x $y $x $y 0.2"
        else
            echo "$line"
        fi
    done <"$in" >"$out"
}
