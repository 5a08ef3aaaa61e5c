#!/usr/bin/env bash
# The fuzz targets of fuzz/ as CI runs them, with the same outcome on any machine: builds them with
# clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer, leak detection), then runs each
# once from its seeds (fuzz/corpus/<reader>) and found inputs (fuzz/regressions/<reader>), which
# are all replayed first, for a fixed number of runs with a fixed seed. Nothing depends on time or
# chance: the same tree gives the same inputs in the same order, so a finding here is a finding
# everywhere. Any finding fails: a crash, a sanitizer report, a leak or a broken property. The
# corpora grow in a scratch folder; the tree's seeds are only read.
#
#   fuzz.sh [BUILD_DIR]          (default build-fuzz)
#
# Environment: FUZZ_RUNS per target (default 400000), FUZZ_SEED (default 1), FUZZ_JOBS targets at
# once (default: the processors available), FUZZ_OUT where the logs, the grown corpora and any
# finding go (default BUILD_DIR/fuzz-runs).
# Finding new inputs is a longer, timed search: scripts/fuzz-explore.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
runs=${FUZZ_RUNS:-400000}
seed=${FUZZ_SEED:-1}
jobs=${FUZZ_JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVMELI_FUZZ=ON -DTAVMELI_GUI=OFF -DTAVMELI_TESTS=OFF \
    -DTAVMELI_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_targets -j "$jobs"

targets=()
for binary in "$dir"/fuzz/fuzz_*; do
    [ -f "$binary" ] && [ -x "$binary" ] && targets+=("$(basename "$binary")")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets built in $dir/fuzz" >&2; exit 1; }
# Every seed and regression folder belongs to a target, so none is left unreplayed.
for folder in fuzz/corpus/* fuzz/regressions/*; do
    [ -d "$folder" ] || continue
    [ -x "$dir/fuzz/fuzz_$(basename "$folder")" ] || {
        echo "$folder: no fuzz target fuzz_$(basename "$folder") replays it" >&2
        exit 1
    }
done

out=${FUZZ_OUT:-$dir/fuzz-runs}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run TARGET: its seeds and found inputs, then RUNS inputs made from them with SEED. The limit per
# input is generous, so that a slow or busy machine does not turn a slow input into a finding.
run() {
    local target=$1 reader=${1#fuzz_}
    local corpus=$out/$target
    local inputs=()
    mkdir -p "$corpus"
    for folder in "fuzz/corpus/$reader" "fuzz/regressions/$reader"; do
        [ -d "$folder" ] && inputs+=("$folder")
    done
    if "$dir/fuzz/$target" -runs="$runs" -seed="$seed" -timeout=60 -detect_leaks=1 \
        -print_final_stats=1 -artifact_prefix="$out/$target-" \
        "$corpus" "${inputs[@]}" >"$out/$target.log" 2>&1; then
        local coverage
        coverage=$(grep -o 'cov: [0-9]*' "$out/$target.log" | tail -1)
        echo "$target: ${#inputs[@]} folder(s) replayed, $runs runs with seed $seed, $coverage"
    else
        echo "$target: FINDING, see $out/$target.log" >&2
        grep -E 'ERROR|property broken|Test unit written' "$out/$target.log" >&2 || true
        return 1
    fi
}

export -f run
export dir out runs seed
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -L 1 bash -c 'run "$0"' || failed=1
if [ "$failed" -ne 0 ]; then
    echo "fuzzing found a fault; each finding is in $out (make it a regression input in" \
        "fuzz/regressions/<reader>/ once mended)" >&2
    exit 1
fi
echo "Fuzzing: no findings."
