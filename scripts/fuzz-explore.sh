#!/usr/bin/env bash
# A timed search for new inputs, by hand (CI runs scripts/fuzz.sh, which does not depend on time or
# chance): builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer,
# UndefinedBehaviorSanitizer, leak detection) and runs each for FUZZ_SECONDS twice: from an empty
# corpus and from its seeds (fuzz/corpus/<reader>) and found inputs (fuzz/regressions/<reader>).
# Any finding fails: a crash, a sanitizer report, a leak, a broken property or an input slower
# than 2 s. The corpora grow in a scratch folder; the tree's seeds are only read. A finding, once
# mended, goes to fuzz/regressions/<reader>/, where scripts/fuzz.sh and every build's
# fuzz_replay_<reader> test replay it.
#
#   fuzz-explore.sh [BUILD_DIR]          (default build-fuzz)
#
# Environment: FUZZ_SECONDS per run (default 300), FUZZ_JOBS runs at once (default 2),
# FUZZ_OUT where the logs, the grown corpora and any finding go (default BUILD_DIR/fuzz-explore),
# FUZZ_TARGETS the targets to run (default every fuzz_* built, e.g. "fuzz_report fuzz_numbers").
# Each run's final line gives its runs and coverage (-print_final_stats=1).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-300}
jobs=${FUZZ_JOBS:-2}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVMELI_FUZZ=ON -DTAVMELI_GUI=OFF -DTAVMELI_TESTS=OFF \
    -DTAVMELI_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_targets -j "$jobs"

out=${FUZZ_OUT:-$dir/fuzz-explore}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run TARGET KIND: one timed run; KIND is "empty" or "seeded".
run() {
    local target=$1 kind=$2 reader=${1#fuzz_}
    local corpus=$out/$target-$kind
    local inputs=()
    mkdir -p "$corpus"
    if [ "$kind" = seeded ]; then
        for folder in "fuzz/corpus/$reader" "fuzz/regressions/$reader"; do
            [ -d "$folder" ] && inputs+=("$folder")
        done
    fi
    if "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=2 -detect_leaks=1 \
        -print_final_stats=1 -artifact_prefix="$out/$target-$kind-" \
        "$corpus" "${inputs[@]}" >"$out/$target-$kind.log" 2>&1; then
        local runs coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target-$kind.log")
        coverage=$(grep -o 'cov: [0-9]*' "$out/$target-$kind.log" | tail -1)
        echo "$target ($kind): $runs runs, $coverage"
    else
        echo "$target ($kind): FINDING, see $out/$target-$kind.log" >&2
        grep -E 'ERROR|property broken|Test unit written' "$out/$target-$kind.log" >&2 || true
        return 1
    fi
}

targets=()
if [ -n "${FUZZ_TARGETS:-}" ]; then
    read -r -a targets <<<"$FUZZ_TARGETS"
else
    for binary in "$dir"/fuzz/fuzz_*; do
        [ -f "$binary" ] && [ -x "$binary" ] && targets+=("$(basename "$binary")")
    done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built in $dir/fuzz" >&2; exit 1; }

export -f run
export dir out seconds
failed=0
for target in "${targets[@]}"; do
    printf '%s empty\n%s seeded\n' "$target" "$target"
done | xargs -P "$jobs" -L 1 bash -c 'run "$0" "$1"' || failed=1
if [ "$failed" -ne 0 ]; then
    echo "fuzzing found a fault; each finding is in $out (make it a regression input in" \
        "fuzz/regressions/<reader>/ once mended)" >&2
    exit 1
fi
echo "Fuzzing: no findings."
