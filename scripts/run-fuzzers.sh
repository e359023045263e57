#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a number of seconds each, on a
# copy of its seed corpus, so the committed seeds stay small and unchanged.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail

build_dir=${1:?usage: run-fuzzers.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzzers.sh BUILD_DIR SECONDS}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work_dir="$build_dir/fuzz-runs"

shopt -s nullglob
fuzzers=("$build_dir"/fuzz/fuzz_*)
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "No fuzz targets in $build_dir/fuzz; build with -DTINTWELL_FUZZ=ON first." >&2
    exit 1
fi

failed=()
for fuzzer in "${fuzzers[@]}"; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    name=${name#fuzz_}
    corpus="$work_dir/$name/corpus"
    artifacts="$work_dir/$name/artifacts"
    mkdir -p "$corpus" "$artifacts"
    cp -n "$source_dir/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
    echo "== $name: ${seconds}s"
    if ! "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" \
            >"$work_dir/$name/log.txt" 2>&1; then
        failed+=("$name")
        echo "   FAILED: see $work_dir/$name/log.txt and $artifacts/"
        tail -n 30 "$work_dir/$name/log.txt"
    else
        grep -E 'stat::number_of_executed_units|stat::new_units_added' "$work_dir/$name/log.txt" |
            sed 's/^/   /'
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzers that found a problem: ${failed[*]}" >&2
    exit 1
fi
echo "All fuzzers ran ${seconds}s without finding a problem."
