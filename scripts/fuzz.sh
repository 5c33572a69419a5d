#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan; preset fuzz) and runs
# each for FUZZ_SECONDS (60 by default) on its seeds and regressions. New
# inputs go to build/fuzz/corpus/<target>; a finding stops the run with the
# input in build/fuzz/findings/<target>/: keep it as a regression
# (fuzz/regressions/<target>/, named after what it broke) once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
targets=(level_loader save_reader server_replies)
echo "fuzz: building ${targets[*]} (clang with libFuzzer, ASan and UBSan) in build/fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
    work=build/fuzz/corpus/$t findings=build/fuzz/findings/$t log=build/fuzz/$t.log
    mkdir -p "$work" "$findings"
    echo "fuzz: $t for $seconds s (log: $log)"
    if build/fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$t" \
        "fuzz/regressions/$t" >"$log" 2>&1; then
        echo "fuzz: $t: no finding ($(grep -o 'Done [0-9]* runs' "$log" | tail -1))"
    else
        echo "fuzz: $t: FINDING, see $log and $findings/"
        tail -30 "$log"
        status=1
    fi
done
exit $status
