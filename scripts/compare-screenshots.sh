#!/usr/bin/env bash
# Compares two screenshot tours (scripts/screenshot-tour.sh) pixel by pixel.
#
#   compare-screenshots.sh DIR_A DIR_B
#
# For every NN-name.png found in either folder, prints the number of differing pixels
# (ImageMagick `compare -metric AE`, no fuzz) or MISSING / SIZE DIFFERS, then compares the
# tours' result.txt (the program's exit code and whether settings.ini changed).
# Exits 0 when everything is identical, 1 when anything differs or is missing, 2 on bad use.
# With DIFF_DIR=folder set, an image that marks the differing pixels in red is written there for
# each PNG that differs.
set -uo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 DIR_A DIR_B" >&2
    exit 2
fi
A=$1
B=$2
command -v compare >/dev/null || { echo "ImageMagick's compare is missing" >&2; exit 2; }
[ -z "${DIFF_DIR:-}" ] || mkdir -p "$DIFF_DIR"

names=$( (cd "$A" && ls -1 -- *.png 2>/dev/null; cd - >/dev/null; cd "$B" && ls -1 -- *.png 2>/dev/null) | sort -u)
if [ -z "$names" ]; then
    echo "no PNG files in $A or $B" >&2
    exit 1
fi

bad=0
count=0
while IFS= read -r f; do
    count=$((count + 1))
    if [ ! -f "$A/$f" ]; then
        printf '%-36s MISSING in %s\n' "$f" "$A"; bad=$((bad + 1)); continue
    fi
    if [ ! -f "$B/$f" ]; then
        printf '%-36s MISSING in %s\n' "$f" "$B"; bad=$((bad + 1)); continue
    fi
    sa=$(identify -format '%wx%h' "$A/$f" 2>/dev/null)
    sb=$(identify -format '%wx%h' "$B/$f" 2>/dev/null)
    if [ "$sa" != "$sb" ]; then
        printf '%-36s SIZE DIFFERS (%s vs %s)\n' "$f" "$sa" "$sb"; bad=$((bad + 1)); continue
    fi
    if [ -n "${DIFF_DIR:-}" ]; then
        ae=$(compare -metric AE "$A/$f" "$B/$f" "$DIFF_DIR/$f" 2>&1)
    else
        ae=$(compare -metric AE "$A/$f" "$B/$f" null: 2>&1)
    fi
    case $ae in
        0) printf '%-36s 0\n' "$f"; [ -z "${DIFF_DIR:-}" ] || rm -f "$DIFF_DIR/$f" ;;
        ''|*[!0-9.e+]*) printf '%-36s ERROR: %s\n' "$f" "$ae"; bad=$((bad + 1)) ;;
        *) printf '%-36s %s pixels DIFFER\n' "$f" "$ae"; bad=$((bad + 1)) ;;
    esac
done <<< "$names"

if [ -f "$A/result.txt" ] || [ -f "$B/result.txt" ]; then
    if cmp -s "$A/result.txt" "$B/result.txt"; then
        printf '%-36s same\n' result.txt
    else
        printf '%-36s DIFFERS\n' result.txt
        diff "$A/result.txt" "$B/result.txt" | sed 's/^/    /'
        bad=$((bad + 1))
    fi
fi

if [ "$bad" -eq 0 ]; then
    echo "identical: $count screenshots"
    exit 0
fi
echo "DIFFERENT: $bad of $count screenshots (or result.txt) differ or are missing"
exit 1
