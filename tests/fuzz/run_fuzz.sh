#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build side by side for FUZZ_SECONDS (600 by default),
# sharing the cores this process may use (FUZZ_JOBS workers per target overrides the share),
# seeded with the committed corpus; prints the executions and crashes of each target.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$root/build/fuzz/tests/fuzz
runs=$root/build/fuzz/runs
seconds=${FUZZ_SECONDS:-600}
targets=(save_record island_text control_line)
jobs=${FUZZ_JOBS:-$(($(nproc) / ${#targets[@]}))}
((jobs >= 1)) || jobs=1

for target in "${targets[@]}"; do
    mkdir -p "$runs/$target/corpus" "$runs/$target/crashes"
    # Fork mode goes on past a crash, so one known fault does not end the whole run; new inputs
    # land in the scratch corpus (the first folder), never in the committed one.
    "$bin/fuzz_$target" -fork="$jobs" -ignore_crashes=1 -max_total_time="$seconds" \
        -artifact_prefix="$runs/$target/crashes/" \
        "$runs/$target/corpus" "$root/tests/fuzz/corpus/$target" >"$runs/$target/log" 2>&1 &
done
wait

printf '%-12s %14s %10s %8s\n' target executions exec/s crashes
for target in "${targets[@]}"; do
    # The fork mode's progress lines start with "#<executions>:"; the last one is the total.
    executions=$(grep -oE '^#[0-9]+' "$runs/$target/log" | tail -n 1 | tr -d '#')
    executions=${executions:-0}
    crashes=$(find "$runs/$target/crashes" -type f | wc -l)
    printf '%-12s %14s %10s %8s\n' "$target" "$executions" $((executions / seconds)) "$crashes"
done
echo "logs and crashing inputs: $runs/<target>/"
