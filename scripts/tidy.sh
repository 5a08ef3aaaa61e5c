#!/usr/bin/env bash
# Runs the .clang-tidy checks: tidy.sh [build-dir] [src|changed|all]
#   src      (the default) every source of the program (src/): the full run;
#   changed  the sources of src/ that changed since the merge base with main, as CI does: each
#            changed .cpp, and for a changed header every .cpp of src/ that includes it. The base
#            is $TIDY_BASE when set, else the merge base of HEAD with origin/main or main; where
#            there is none, or HEAD is that base (CI on main itself), the last $TIDY_COMMITS
#            commits (default 20) count as changed, and where the history is shorter than that,
#            every source is checked. The script always says which it did;
#   all      the tests and benchmarks too.
# The build folder must have been configured and built (it provides compile_commands.json and the
# generated moc files, whose own findings are not ours and are left out).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
mode=${2:-src}
if ! command -v run-clang-tidy >/dev/null || [ ! -f "$dir/compile_commands.json" ]; then
    echo "tidy.sh needs run-clang-tidy (package clang-tidy) and a configured build in $dir" >&2
    exit 1
fi
root=$(pwd)
files=("^$root/src/")
case $mode in
    src) ;;
    all) files=("^$root/(src|tests|bench)/") ;;
    changed)
        base=${TIDY_BASE:-}
        if [ -z "$base" ]; then
            for candidate in origin/main main; do
                if git rev-parse -q --verify "$candidate^{commit}" >/dev/null; then
                    base=$(git merge-base HEAD "$candidate" 2>/dev/null || true)
                    [ -n "$base" ] && break
                fi
            done
        fi
        since="the merge base ${base:0:12}"
        [ -n "${TIDY_BASE:-}" ] && since=$TIDY_BASE
        if [ -z "$base" ] || [ "$(git rev-parse "$base")" = "$(git rev-parse HEAD)" ]; then
            commits=${TIDY_COMMITS:-20}
            if base=$(git rev-parse -q --verify "HEAD~$commits^{commit}"); then
                since="the last $commits commits (no merge base with main below HEAD)"
            else
                base=
            fi
        fi
        if [ -z "$base" ]; then
            echo "clang-tidy: no base to compare with (history shorter than the commits asked for): every source of src/"
        else
            mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h')
            sources=()
            for file in "${changed[@]}"; do
                case $file in
                    *.cpp) sources+=("$file") ;;
                    *.h) mapfile -t -O "${#sources[@]}" sources < <(
                        grep -rlE --include='*.cpp' "#include [\"<]([^\"]*/)?$(basename "$file")[\">]" src || true) ;;
                esac
            done
            mapfile -t sources < <(printf '%s\n' "${sources[@]}" | grep . | LC_ALL=C sort -u || true)
            if [ ${#sources[@]} -eq 0 ]; then
                echo "clang-tidy: no source of src/ changed since $since: nothing to check"
                exit 0
            fi
            echo "clang-tidy: ${#sources[@]} source(s) of src/ changed since $since"
            files=()
            for file in "${sources[@]}"; do
                files+=("^$root/$(sed 's/[.+]/\\&/g' <<<"$file")\$")
            done
        fi
        ;;
    *) echo "tidy.sh: unknown scope '$mode' (src, changed or all)" >&2; exit 2 ;;
esac
# clang cannot read GCC's precompiled headers: the checks read a copy of the compile commands
# without them, so each file is checked with the headers it includes itself.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
python3 - "$dir/compile_commands.json" "$database/compile_commands.json" <<'PY'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"))
PY
run-clang-tidy -p "$database" -j "${TIDY_JOBS:-$(nproc)}" -quiet "${files[@]}" >"$dir/clang-tidy.log" 2>&1 || true
findings=$(sed -r 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '^/.*: (warning|error): ' |
    grep -v '_autogen/' | sort -u || true)
if [ -n "$findings" ]; then
    echo "clang-tidy:"
    echo "$findings"
    exit 1
fi
echo "clang-tidy: no findings."
