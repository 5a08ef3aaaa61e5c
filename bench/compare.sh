#!/usr/bin/env bash
# Measures Tavmeli's figures beside a peer on the same data in one run and prints them as one
# table: one row per figure with the work, what was measured, the target and the ratio to the
# peer's figure for the same work.
#
#   bash bench/compare.sh [BUILD_DIR]       (default: build-release, else build)
#
# Build with -DCMAKE_BUILD_TYPE=Release for figures. The numpy peer is skipped when python3 or
# numpy is missing (Debian: python3-numpy); the window figures through the accessibility bus
# (bench/atspi) when their tools are missing. To add a figure, call add_row in a section of its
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

# ---- the import core: a report of 1,000,000 data lines (56 MB) -----------------------------
# The median wall time of three runs of a command (its output thrown away), in seconds.
median_of_three() {
    local times=() start end
    for _ in 1 2 3; do
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        times+=("$(seconds_between "$start" "$end")")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 2p
}
# The peak resident memory of one run of a command, in MB.
peak_megabytes() {
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'
}
# The benchmark's figure of one counter (or its time when the counter is "time"), by name, times
# an optional scale (a counter of seconds per item times 1000000 gives microseconds).
bench_figure() {
    local bench=$1 filter=$2 counter=$3 scale=${4:-1}
    [ -x "$build/bench/$bench" ] || { echo "not built"; return; }
    QT_QPA_PLATFORM=offscreen "$build/bench/$bench" --benchmark_filter="$filter" \
        --benchmark_format=json 2>/dev/null |
        "$python" -c 'import json, sys
counter, scale = sys.argv[1], float(sys.argv[2])
runs = json.load(sys.stdin)["benchmarks"]
print(" ".join(("%.1f" % ((r["real_time"] if counter == "time" else r[counter]) * scale)) for r in runs) or "failed")' "$counter" "$scale" 2>/dev/null || echo "failed"
}

report=$work/report.txt
awk -v n=1000000 'BEGIN { for (i = 0; i < n; i++) { if (i % 50 == 0) printf "\r\n   Depth from - to          Cut Volume    Fill Volume\r\n\r\n"; from = i * 0.5; printf "  %-9.2f> %-9.2f%14.2f%14.2f\r\n", from, from + 0.5, 100.5 + (i % 997) * 1.25, 0 } printf "   Total            123456789.00          0.00\r\n" }' >"$report"
cli_import() { "$cli" import "$report" -o "$work/imported.acv" --columns 20,34; }
# The same job in mawk: keep the lines with ">", trim, cut at the column ends, sum the cut volumes
# (the fill volume where the cut is empty), print the curve.
awk_import() {
    mawk -v c1=20 -v c2=34 '
        { sub(/\r$/, "") }
        index($0, ">") {
            line = $0; sub(/^ +/, "", line); sub(/ +$/, "", line)
            column1 = substr(line, 1, c1); sub(/^ +/, "", column1); sub(/ +$/, "", column1)
            n = split(column1, depth, " ")
            cut = substr(line, c1 + 1, c2 - c1); gsub(/^ +| +$/, "", cut)
            fill = substr(line, c2 + 1); gsub(/^ +| +$/, "", fill)
            if (rows++ == 0) printf "%s,0.0,\r\n", depth[1]
            else { sum += volume; printf "%s,%.1f,\r\n", depth[1], sum }
            volume = (cut == "" ? fill : cut) + 0; last = depth[n]
        }
        END { sum += volume; printf "%s,%.1f,\r\n", last, sum }' "$report" >"$work/awk.acv"
}
import_time=$(median_of_three cli_import)
import_peak=$(peak_megabytes "$cli" import "$report" -o "$work/imported.acv" --columns 20,34)
wc_time=$(median_of_three wc -l "$report")
if command -v mawk >/dev/null; then
    mawk_time=$(median_of_three awk_import)
    mawk_ratio="mawk/ours $(ratio "$mawk_time" "$import_time"); ours/wc -l $(ratio "$import_time" "$wc_time")"
else
    mawk_time="skipped: no mawk"
    mawk_ratio="ours/wc -l $(ratio "$import_time" "$wc_time")"
fi
add_row "import core: tavmeli-cli import, 1,000,000 report lines (56 MB), median of 3" \
    "${import_time} s, ${import_peak} MB" "<= 0.15 s, <= 150 MB (>= 15x mawk)" "$mawk_ratio"
if command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
    cli_import_pinned() { taskset -c 0,1 "$cli" import "$report" -o "$work/imported.acv" --columns 20,34; }
    add_row "the same, pinned to two cores" "$(median_of_three cli_import_pinned) s" "<= 0.15 s" "-"
fi
add_row "wc -l on the same report - the floor" "${wc_time} s" "-" "-"
add_row "mawk doing the same job - the peer" "${mawk_time} s" "-" "-"
add_row "import core in one pass, 1 / 2 / 8 threads (import_pipeline_bench BM_ImportOnePass)" \
    "$(bench_figure import_pipeline_bench '^BM_ImportOnePass' time) ms; peak $(bench_figure import_pipeline_bench '^BM_ImportOnePass/lines:1000000/threads:8' peak_MB) MB" \
    "<= 150 ms, <= 150 MB" "-"
add_row "import step by step as the wizard's pages go (BM_ImportPipeline)" \
    "$(bench_figure import_pipeline_bench '^BM_ImportPipeline' time) ms" "-" "-"

# ---- the history on the command line: a year of readings at one a minute (525,600) ---------
history_store=$work/history-year.sqlite
if "$python" -c 'import datetime' 2>/dev/null; then
    "$python" - "$work/history-year.csv" <<'PYTHON'
import datetime, sys
start = datetime.datetime(2027, 1, 1, tzinfo=datetime.timezone.utc)
with open(sys.argv[1], "w") as out:
    out.write("time,reservoir,level,volume,percent_full,source,status,quality\n")
    for i in range(525600):
        level = 20 + (i % 1000) / 1000
        volume = 100 + 20 * level
        time = (start + datetime.timedelta(minutes=i)).strftime("%Y-%m-%dT%H:%M:%SZ")
        out.write(f"{time},Lake Ohrid,{level:.3f},{volume:.3f},{volume / 10:.1f},recorder,OK,good\n")
PYTHON
    start=$(now)
    "$cli" history import "$work/history-year.csv" --history "$history_store" >/dev/null 2>&1
    history_import=$(seconds_between "$start" "$(now)")
    history_export=$(TZ=Europe/Berlin best_of_three "$cli" history export --history "$history_store")
    history_daily=$(TZ=Europe/Berlin best_of_three "$cli" history daily --history "$history_store")
    add_row "tavmeli-cli history export: a year at one a minute (525,600 rows) from SQLite, local times" \
        "${history_export} s, $(awk -v t="$history_export" 'BEGIN { printf "%.2f", 0.5256 / t }') M rows/s" \
        ">= 1 M rows/s" "-"
    add_row "tavmeli-cli history daily of that year (store read and daily values)" "${history_daily} s" "-" "-"
    add_row "tavmeli-cli history import of that year's export (one transaction)" "${history_import} s" "-" "-"
else
    add_row "tavmeli-cli history export" "skipped: no python3 to write the year's readings" "-" "-"
fi
if [ -x "$build/bench/history_rules_bench" ]; then
    add_row "core: the daily values of a year of readings (history_rules_bench BM_DailyValuesOfAYear)" \
        "$("$build/bench/history_rules_bench" --benchmark_filter='^BM_DailyValuesOfAYear$' \
            --benchmark_format=csv 2>/dev/null | awk -F, '$1 == "\"BM_DailyValuesOfAYear\"" {
                printf "%.1f ms", $3 }')" "<= 100 ms" "-"
fi

# ---- the windows (offscreen, in-process timer probes, not the accessibility layer) -----------
# These rows say "in-process"; the rows that say "AT-SPI" below are taken from outside.
# The wizard at the size its targets are set for: a million report lines.
wizard_steps='^BM_(ReportFileNext|ColumnEditorNext|SliceTableNext)/'
add_row "in-process: wizard Next: page 1, page 2, page 3 (1,000,000 lines; ms each)" \
    "$(TAVMELI_BENCH_LINES=1000000 bench_figure import_wizard_bench "$wizard_steps" time)" \
    "each <= 300 ms" "-"
add_row "in-process: wizard, longest event-loop stall of each Next (1,000,000 lines; ms)" \
    "$(TAVMELI_BENCH_LINES=1000000 bench_figure import_wizard_bench "$wizard_steps" longest_stall_ms)" \
    "each <= 50 ms" "-"
add_row "in-process: wizard peak memory, one import of 1,000,000 lines (report_pages_bench; MB)" \
    "$(bench_figure report_pages_bench '^BM_WholeWizardMillionLines' peak_MB)" \
    "<= 400 MB" "-"
add_row "in-process: a 100 MiB report through the wizard: page 1, 2, 3 Next (ms)" \
    "$(bench_figure report_pages_bench '^BM_WholeWizardHundredMebibytes' page1_ms) $(bench_figure report_pages_bench '^BM_WholeWizardHundredMebibytes' page2_ms) $(bench_figure report_pages_bench '^BM_WholeWizardHundredMebibytes' page3_ms)" \
    "-" "-"
add_row "in-process: a 100 MiB report through the wizard, peak memory (MB)" \
    "$(bench_figure report_pages_bench '^BM_WholeWizardHundredMebibytes' peak_MB)" \
    "< 3 x 104.9 + 100 = 415 MB" "-"
add_row "in-process: column page: longest event-loop stall on a 1 MiB line (ms)" \
    "$(bench_figure import_wizard_bench '^BM_ColumnPageLongLineStall' longest_stall_ms)" "< 100 ms" "-"
add_row "in-process: File > Open of a 1,000,000-row .acv until the table holds it (ms, MB)" \
    "$(bench_figure open_project_file_bench '^BM_FileOpenCommand' time) ms, $(bench_figure open_project_file_bench '^BM_FileOpenCommand' peak_MB) MB" \
    "<= 200 ms, <= 150 MB" "-"
add_row "in-process: Get Volume through the window, per press (us)" \
    "$(bench_figure open_project_file_bench '^BM_GetVolumeAfterOpen' per_query_us 1000000)" "<= 20 us" "-"
add_row "in-process: Get Volume through the window, curve opened once (get_volume_window_bench, us)" \
    "$(bench_figure get_volume_window_bench '^BM_GetVolumeThroughWindow' per_query_us 1000000)" "<= 20 us" "-"
add_row "in-process: chart of 1,000,000 points, set-up and first paint (ms)" \
    "$(bench_figure curve_chart_bench '.' time)" "<= 200 ms (keep)" "-"
# Five starts each, alternating with a bare Qt window (bench/startup), under Xvfb when it is there.
if command -v xvfb-run >/dev/null; then
    starts=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash bench/startup/time-starts.sh "$build")
else
    starts=$(QT_QPA_PLATFORM=offscreen bash bench/startup/time-starts.sh "$build")
fi
if [ "$(wc -w <<<"$starts")" -eq 2 ]; then
    read -r bare_start program_start <<<"$starts"
    add_row "start from launch to the splash's first paint, against a bare Qt window (median of 5)" \
        "${program_start} ms (bare window ${bare_start} ms)" "<= x1.3" \
        "x$(ratio "$program_start" "$bare_start")"
else
    add_row "start until the splash is on screen, against a bare Qt window" "$starts" "<= x1.3" "-"
fi

# ---- the windows through the accessibility bus (AT-SPI), from outside, as a user waits -------
# bench/atspi: the start until the first window answers, the wizard's Next presses on 1,000,000
# lines and File > Open of 1,000,000 rows, each until the program answers again. Its rows say
# "not measured: <why>" when its tools are missing or a wait runs out of time.
while IFS=$'\t' read -r work measured target ratio; do
    [ -n "$work" ] && add_row "AT-SPI: $work" "$measured" "$target" "$ratio"
done < <(bash bench/atspi/run-atspi.sh --tsv "$build")

print_table
