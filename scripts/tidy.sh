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
run-clang-tidy -p "$dir" -j "$(nproc)" -quiet "^$(pwd)/$scope/" >"$dir/clang-tidy.log" 2>&1 || true
findings=$(sed -r 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '^/.*: (warning|error): ' |
    grep -v '_autogen/' | sort -u || true)
if [ -n "$findings" ]; then
    echo "clang-tidy:"
    echo "$findings"
    exit 1
fi
echo "clang-tidy: no findings."
