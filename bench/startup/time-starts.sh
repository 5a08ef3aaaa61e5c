#!/usr/bin/env bash
# Times the start of `tavmeli` until its splash's first frame is painted against a bare Qt window
# (bench/startup bare_window) in the same run: five starts of each, alternating, and prints
#   BARE_MEDIAN_MS TAVMELI_MEDIAN_MS
# Run it under a display (xvfb-run) or with QT_QPA_PLATFORM=offscreen.
#
#   bash bench/startup/time-starts.sh BUILD_DIR
#
# Both end after their first frame as TAVMELI_EXIT_AFTER_FIRST_FRAME=1 asks. `tavmeli` is copied
# into a fresh folder beside the default settings.ini (the start a user has), which a start that
# ends this way never writes.
set -uo pipefail
build=${1:?build folder}
bare=$build/bench/bare_window
program=$build/tavmeli
[ -x "$bare" ] && [ -x "$program" ] || { echo "not built"; exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tavmeli"
cp "$(dirname "$0")/../../data/settings.ini" "$folder/settings.ini"
export TAVMELI_EXIT_AFTER_FIRST_FRAME=1

milliseconds() {
    local start end
    start=$(date +%s%N)
    timeout 30 "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }

bare_times=()
program_times=()
# One start of each first, so both run from a warm file cache.
milliseconds "$bare" >/dev/null
milliseconds "$folder/tavmeli" >/dev/null
for _ in 1 2 3 4 5; do
    bare_times+=("$(milliseconds "$bare")")
    program_times+=("$(milliseconds "$folder/tavmeli")")
done
echo "$(median "${bare_times[@]}") $(median "${program_times[@]}")"
