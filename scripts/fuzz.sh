#!/usr/bin/env bash
# The fuzz targets of fuzz/ as CI runs them, with the same outcome on any machine: builds them with
# clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer, leak detection), then runs each
# once from its seeds (fuzz/corpus/<reader>) and found inputs (fuzz/regressions/<reader>), which
# are all replayed first, for a fixed number of runs with a fixed seed. Nothing depends on time,
# load or chance: the same tree, checked out at the same path with the same compiler, makes the
# same inputs in the same order on any machine, so a finding here is a finding there (at another
# path AddressSanitizer's recorded source paths move the data addresses, and the inputs made after
# the replay may differ). Any finding fails: a crash, a sanitizer report, a leak or a broken property. The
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

# What else could make two runs differ is held fixed: the seeds and found inputs are handed over
# as one list in a fixed order (-seed_inputs; a folder's order would be the file system's), the
# corpus is never reloaded on a timer (-reload=0), and address randomisation is off where the
# system allows it (setarch -R), since compared pointers feed the mutations.
no_aslr=(setarch "$(uname -m)" -R)
if ! "${no_aslr[@]}" true 2>/dev/null; then
    echo "fuzz.sh: address randomisation cannot be turned off here (setarch -R); runs may differ" \
        "slightly from other machines" >&2
    no_aslr=()
fi

# run TARGET: its seeds and found inputs, then RUNS inputs made from them with SEED. The limit per
# input is generous, so that a slow or busy machine does not turn a slow input into a finding.
run() {
    local target=$1 reader=${1#fuzz_}
    local corpus=$out/$target
    local inputs=()
    mkdir -p "$corpus"
    mapfile -t inputs < <(find "fuzz/corpus/$reader" "fuzz/regressions/$reader" -type f \
        2>/dev/null | LC_ALL=C sort)
    if printf '%s\n' "${inputs[@]}" | grep -q ','; then
        echo "$target: an input's name holds a comma, which -seed_inputs cannot pass" >&2
        return 1
    fi
    local seeds=() no_aslr=()
    [ ${#inputs[@]} -gt 0 ] && seeds=("-seed_inputs=$(IFS=,; echo "${inputs[*]}")")
    [ -n "$no_aslr_command" ] && read -r -a no_aslr <<<"$no_aslr_command"
    if "${no_aslr[@]}" "$dir/fuzz/$target" -runs="$runs" -seed="$seed" -reload=0 -timeout=60 \
        -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$out/$target-" \
        "${seeds[@]}" "$corpus" >"$out/$target.log" 2>&1; then
        local done_line
        done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/$target.log" | tail -1 |
            sed -E 's/[[:space:]]+exec\/s: [0-9]+//; s/[[:space:]]+rss: [0-9]+Mb//')
        echo "$target: ${#inputs[@]} input(s) replayed, $runs runs with seed $seed: $done_line"
    else
        echo "$target: FINDING, see $out/$target.log" >&2
        grep -E 'ERROR|property broken|Test unit written' "$out/$target.log" >&2 || true
        return 1
    fi
}

export -f run
export dir out runs seed
export no_aslr_command="${no_aslr[*]}"
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -L 1 bash -c 'run "$0"' || failed=1
if [ "$failed" -ne 0 ]; then
    echo "fuzzing found a fault; each finding is in $out (make it a regression input in" \
        "fuzz/regressions/<reader>/ once mended)" >&2
    exit 1
fi
echo "Fuzzing: no findings."
