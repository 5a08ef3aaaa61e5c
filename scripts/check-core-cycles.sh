#!/usr/bin/env bash
# Checks that the folders of src/core include each other without a cycle. An include
# "folder/File.h" in src/core/A/x.cpp (or x.h) is an edge A -> folder when folder is another
# folder of src/core. Prints every cycle, of any length, each once, with the file that makes each
# of its edges, and exits 1 if there is one; else says so and exits 0.
#
#   bash scripts/check-core-cycles.sh [CORE_DIR]       (default: src/core)
set -uo pipefail
core=src/core
if [ $# -gt 0 ]; then
    if [ ! -d "$1" ]; then
        echo "no folder $1" >&2
        exit 2
    fi
    core=$(cd "$1" && pwd)
fi
cd "$(dirname "$0")/.."

declare -A is_folder=()
folders=()
while IFS= read -r dir; do
    name=${dir##*/}
    is_folder[$name]=1
    folders+=("$name")
done < <(find "$core" -mindepth 1 -maxdepth 1 -type d | LC_ALL=C sort)

# edges[A] holds the folders A includes, one space-separated list; witness["A B"] the first file
# of A found including from B.
declare -A edges=()
declare -A witness=()
while IFS= read -r file; do
    relative=${file#"$core"/}
    from=${relative%%/*}
    [ "$from" = "$relative" ] && continue
    while IFS= read -r target; do
        to=${target%%/*}
        [ "$to" = "$target" ] && continue
        [ -n "${is_folder[$to]:-}" ] || continue
        [ "$to" = "$from" ] && continue
        if [ -z "${witness["$from $to"]:-}" ]; then
            witness["$from $to"]="$file includes \"$target\""
            edges[$from]+=" $to"
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$core" -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)

# Each elementary cycle is found once, from its first folder in sorted order: the search from a
# start only walks folders that sort after it.
cycles=0
path=()
declare -A on_path=()

print_cycle() {
    local start=$1 shown="" i from to
    for i in "${path[@]}"; do shown+="$i -> "; done
    echo "Cycle: $shown$start"
    for ((i = 0; i < ${#path[@]}; i++)); do
        from=${path[$i]}
        to=${path[$(((i + 1) % ${#path[@]}))]}
        echo "    ${witness["$from $to"]}"
    done
    cycles=$((cycles + 1))
}

walk() {
    local start=$1 node=$2 next
    path+=("$node")
    on_path[$node]=1
    for next in ${edges[$node]:-}; do
        if [ "$next" = "$start" ]; then
            print_cycle "$start"
        elif [[ "$next" > "$start" ]] && [ -z "${on_path[$next]:-}" ]; then
            walk "$start" "$next"
        fi
    done
    unset "on_path[$node]"
    unset 'path[${#path[@]}-1]'
}

for start in "${folders[@]}"; do
    walk "$start" "$start"
done

if [ "$cycles" -gt 0 ]; then
    exit 1
fi
echo "No cycles between core folders."
exit 0
