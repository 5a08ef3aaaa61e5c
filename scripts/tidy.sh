#!/usr/bin/env bash
# Runs the .clang-tidy checks over every source of the project: tidy.sh [build-dir]. The build
# folder must have been configured (it provides compile_commands.json and the generated moc files).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
run-clang-tidy -p "$dir" -j "$(nproc)" -quiet "^$(pwd)/(src|tests|bench)/" >"$dir/clang-tidy.log" 2>&1 || true
findings=$(sed -r 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '^/.*: (warning|error): ' | sort -u || true)
if [ -n "$findings" ]; then
    echo "clang-tidy:"
    echo "$findings"
    exit 1
fi
echo "clang-tidy: no findings."
