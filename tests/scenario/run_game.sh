#!/bin/bash
# run_game.sh EXPECT PROGRAM ARGS...: runs one game process and passes only when
# it exits 0 AND its output (stdout and stderr) matches the extended regex
# EXPECT. ctest's PASS_REGULAR_EXPRESSION alone would ignore the exit code, so
# a script step that fails after the expected line was printed would pass.
set -u
expect=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
if [ $rc -ne 0 ]; then
    tail -40 "$out"
    echo "run_game: $(basename "$1") exited $rc"
    exit 1
fi
if ! grep -qE -- "$expect" "$out"; then
    tail -40 "$out"
    echo "run_game: output lacks \"$expect\""
    exit 1
fi
echo "run_game: exit 0 and \"$expect\" seen"
