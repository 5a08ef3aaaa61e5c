#!/usr/bin/env bash
# The terrain curve's speed on a 4,000 x 4,000 float32 model (64 MB) at 0.1 m steps over 50 m,
# beside gdalinfo -stats -nomd on the same file and a plain numpy reference, in the same run:
#
#   bash bench/terrain/run.sh [BUILD_DIR]     (default: build-release, else build)
#
# Each command is pinned to two cores (taskset -c 0,1) and its best wall time of five runs is
# printed; the file is read from the page cache by all three (one warm-up read first). Targets:
# tavmeli-cli terrain <= 1.5 s and <= 3 x gdalinfo -stats. Needs gdal-bin, python3-gdal and
# python3-numpy; the model is made once into BUILD_DIR/bench-terrain.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-}
if [ -z "$build" ]; then
    if [ -x build-release/tavmeli-cli ]; then build=build-release; else build=build; fi
fi
cli=$build/tavmeli-cli
[ -x "$cli" ] || { echo "no $cli: build it first" >&2; exit 2; }
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

folder=$build/bench-terrain
model=$folder/model.tif
mkdir -p "$folder"
[ -f "$model" ] || "$python" bench/terrain/make_model.py "$model"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=(taskset -c 0,1)
cat "$model" >/dev/null

# The best wall time of five runs of a command, in seconds.
best_of_five() {
    local best=""
    for _ in 1 2 3 4 5; do
        local start end took
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then
            best=$took
        fi
    done
    echo "$best"
}

terrain=$(best_of_five "${pin[@]}" "$cli" terrain "$model" -o "$work/curve.acv" --step 0.1)
# No side file: the statistics are computed each time, not read back from a .aux.xml.
gdalinfo=$(best_of_five "${pin[@]}" gdalinfo --config GDAL_PAM_ENABLED NO -stats -nomd "$model")
read -r numpy numpy_volume numpy_rows < <("${pin[@]}" "$python" bench/terrain/numpy_reference.py "$model")
summary=$("$cli" terrain "$model" -o "$work/curve.acv" --step 0.1)

ratio=$(awk -v a="$terrain" -v b="$gdalinfo" 'BEGIN { printf "%.2f", a / b }')
echo "model: 4000 x 4000 float32 cells ($(du -m "$model" | cut -f1) MB), 0.1 m steps over 50 m"
echo "tavmeli-cli terrain (end to end)   ${terrain} s   target <= 1.5 s; ${ratio} x gdalinfo (target <= 3)"
echo "gdalinfo -stats -nomd              ${gdalinfo} s"
echo "numpy, one masked sum per level    ${numpy} s   (${numpy_rows} levels, volume at the top ${numpy_volume} m³)"
echo "tavmeli-cli: $summary"
