#!/usr/bin/env bash
# Measures Tavmeli's figures beside a peer on the same data in one run and prints them as one
# table: one row per figure with the work, what was measured, the target and the ratio to the
# peer's figure for the same work.
#
#   bash bench/compare.sh [BUILD_DIR]       (default: build-release, else build)
#
# Build with -DCMAKE_BUILD_TYPE=Release for figures. The numpy peer is skipped when python3 or
# numpy is missing (Debian: python3-numpy). To add a figure, call add_row in a section of its
# own; print_table prints every row at the end.
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:-}
if [ -z "$build" ]; then
    if [ -x build-release/tavmeli-cli ]; then build=build-release; else build=build; fi
fi
cli=$build/tavmeli-cli
if [ ! -x "$cli" ]; then
    echo "no $cli: build first, for example cmake --preset release && cmake --build --preset release" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- the table -------------------------------------------------------------------------------
rows_work=()
rows_measured=()
rows_target=()
rows_ratio=()

# add_row WORK MEASURED TARGET RATIO  (use "-" for a cell that does not apply)
add_row() {
    rows_work+=("$1")
    rows_measured+=("$2")
    rows_target+=("$3")
    rows_ratio+=("$4")
}

print_table() {
    local widths=(4 8 6 14) i
    local headers=("Work" "Measured" "Target" "Ratio to peer")
    for i in "${!rows_work[@]}"; do
        [ ${#rows_work[$i]} -gt "${widths[0]}" ] && widths[0]=${#rows_work[$i]}
        [ ${#rows_measured[$i]} -gt "${widths[1]}" ] && widths[1]=${#rows_measured[$i]}
        [ ${#rows_target[$i]} -gt "${widths[2]}" ] && widths[2]=${#rows_target[$i]}
        [ ${#rows_ratio[$i]} -gt "${widths[3]}" ] && widths[3]=${#rows_ratio[$i]}
    done
    local format="| %-${widths[0]}s | %-${widths[1]}s | %-${widths[2]}s | %-${widths[3]}s |\n"
    # shellcheck disable=SC2059
    printf "$format" "${headers[@]}"
    printf "|%s|%s|%s|%s|\n" "$(printf -- '-%.0s' $(seq $((widths[0] + 2))))" \
        "$(printf -- '-%.0s' $(seq $((widths[1] + 2))))" \
        "$(printf -- '-%.0s' $(seq $((widths[2] + 2))))" \
        "$(printf -- '-%.0s' $(seq $((widths[3] + 2))))"
    for i in "${!rows_work[@]}"; do
        # shellcheck disable=SC2059
        printf "$format" "${rows_work[$i]}" "${rows_measured[$i]}" "${rows_target[$i]}" \
            "${rows_ratio[$i]}"
    done
}

# ---- timing and ratios ------------------------------------------------------------------------
now() { date +%s.%N; }
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# The best wall time of three runs of a command (its output thrown away), in seconds.
best_of_three() {
    local best="" start end took
    for _ in 1 2 3; do
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        took=$(seconds_between "$start" "$end")
        if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then
            best=$took
        fi
    done
    echo "$best"
}

# Debian's own python3 first: numpy comes as the Debian package python3-numpy.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
have_numpy() { command -v "$python" >/dev/null && "$python" -c 'import numpy' 2>/dev/null; }

# ---- data: a curve of 1,000,000 rows and 1,000,000 levels inside it -------------------------
rows=1000000
curve=$work/curve.acv
levels=$work/levels.txt
awk -v n=$rows 'BEGIN { for (i = 0; i < n; i++) printf "%.3f,%.3f,\r\n", 100 + i * 0.001, i * 12.345 + (i % 7) * 0.1 }' >"$curve"
awk -v n=$rows 'BEGIN { srand(1); top = (n - 1) * 0.001; for (i = 0; i < n; i++) printf "%.4f\n", 100 + rand() * top }' >"$levels"

# ---- the peer: numpy.interp on the same files, end to end and the interpolation alone --------
peer_total=""
peer_interp=""
if have_numpy; then
    read -r peer_total peer_interp < <("$python" - "$curve" "$levels" "$work/numpy.csv" <<'PY'
import sys, time
import numpy as np
curve_path, levels_path, out_path = sys.argv[1:4]
start = time.perf_counter()
cells = np.array(open(curve_path, 'rb').read().replace(b',\r\n', b',').split(b',')[:-1]).astype(np.float64)
elevations, volumes = cells[0::2], cells[1::2]
level_texts = open(levels_path, 'rb').read().split()
levels = np.array(level_texts).astype(np.float64)
interp_start = time.perf_counter()
answers = np.interp(levels, elevations, volumes)
interp_end = time.perf_counter()
with open(out_path, 'w') as out:
    out.write('level,volume\n')
    out.write('\n'.join(t.decode() + ',' + format(v, '.3f') for t, v in zip(level_texts, answers)))
    out.write('\n')
end = time.perf_counter()
print(f"{end - start:.3f} {interp_end - interp_start:.3f}")
PY
)
fi

# ---- tavmeli-cli volume: 1,000,000 levels on stdin against the 1,000,000-row curve ----------
cli_volume() { "$cli" volume "$curve" <"$levels"; }
cli_total=$(best_of_three cli_volume)
add_row "tavmeli-cli volume: 1,000,000 levels on stdin, 1,000,000-row curve, end to end" \
    "${cli_total} s" "<= 1 s" "$([ -n "$peer_total" ] && ratio "$cli_total" "$peer_total" || echo "-")"
if command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
    cli_two_cores() { taskset -c 0,1 "$cli" volume "$curve" <"$levels"; }
    cli_pinned=$(best_of_three cli_two_cores)
    add_row "the same, pinned to two cores" "${cli_pinned} s" "<= 1 s" \
        "$([ -n "$peer_total" ] && ratio "$cli_pinned" "$peer_total" || echo "-")"
fi
if [ -n "$peer_total" ]; then
    add_row "numpy.interp, end to end (read, parse, interpolate, write CSV) - the peer" \
        "${peer_total} s" "-" "1.00"
    add_row "numpy.interp, the interpolation alone" "${peer_interp} s" "-" "-"
    "$cli" volume "$curve" <"$levels" >"$work/cli.csv" 2>/dev/null
    difference=$("$python" - "$work/cli.csv" "$work/numpy.csv" <<'PY'
import sys
import numpy as np
ours = np.loadtxt(sys.argv[1], delimiter=',', skiprows=1, usecols=1)
theirs = np.loadtxt(sys.argv[2], delimiter=',', skiprows=1, usecols=1)
print(f"{np.max(np.abs(ours - theirs)):.4f}" if ours.shape == theirs.shape else "rows differ")
PY
)
    add_row "largest difference of the volumes from numpy.interp's (both rounded to 0.001)" "$difference" "<= 0.001" "-"
else
    add_row "numpy.interp - the peer" "skipped: no python3 numpy" "-" "-"
fi

# ---- the core's single answers (Google Benchmark, per answer) -------------------------------
# The time per answer of a benchmark that answers 1,000 questions per iteration.
per_answer() {
    local bench=$1 filter=$2
    [ -x "$build/bench/$bench" ] || { echo "not built"; return; }
    "$build/bench/$bench" --benchmark_filter="^${filter}\$" --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$filter\"" '$1 == name {
            scale = ($5 == "ns") ? 0.001 : ($5 == "us") ? 1 : ($5 == "ms") ? 1000 : 1000000
            printf "%.3f us", $3 * scale / 1000; found = 1 }
            END { if (!found) print "failed" }'
}
add_row "core: the level for a volume (LevelForVolume::levelFor), 1,000,000 rows" \
    "$(per_answer level_for_volume_bench BM_LevelFor)" "<= 1 us" "-"
add_row "core: the whole level question with its text (queryLevel)" \
    "$(per_answer level_for_volume_bench BM_QueryLevel)" "-" "-"
add_row "core: the volume for a level (queryVolume), 1,000,000 rows" \
    "$(per_answer volume_query_bench BM_QueryVolume)" "<= 1 us" "-"

print_table
