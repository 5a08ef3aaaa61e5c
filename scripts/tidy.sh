#!/usr/bin/env bash
# Runs the .clang-tidy checks: tidy.sh [build-dir] [all]. Without "all" it checks the program's
# sources (src/), as CI does; with it, the tests and benchmarks too. The build folder must have been
# configured and built (it provides compile_commands.json and the generated moc files, whose own
# findings are not ours and are left out).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if ! command -v run-clang-tidy >/dev/null || [ ! -f "$dir/compile_commands.json" ]; then
    echo "tidy.sh needs run-clang-tidy (package clang-tidy) and a configured build in $dir" >&2
    exit 1
fi
scope=src
[ "${2:-}" = all ] && scope='(src|tests|bench)'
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
run-clang-tidy -p "$database" -j "$(nproc)" -quiet "^$(pwd)/$scope/" >"$dir/clang-tidy.log" 2>&1 || true
findings=$(sed -r 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '^/.*: (warning|error): ' |
    grep -v '_autogen/' | sort -u || true)
if [ -n "$findings" ]; then
    echo "clang-tidy:"
    echo "$findings"
    exit 1
fi
echo "clang-tidy: no findings."
