#!/usr/bin/env bash
# Takes the README's "first five minutes" screenshots: readme-screenshots.sh BINARY [OUTDIR]
# (default OUTDIR: docs/images). Runs BINARY from a scratch folder on an Xvfb of its own
# (1280 x 1024) and drives it with xdotool: the splash, the example curve opened, a level asked
# for, and (after File > New) the import's second page. Needs Xvfb, xdotool, xwd (x11-apps), xwininfo (x11-utils)
# and ImageMagick.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BINARY=$(readlink -f "$1")
OUT=$(mkdir -p "${2:-$ROOT/docs/images}" && cd "${2:-$ROOT/docs/images}" && pwd)
CONVERT=/usr/bin/convert
for tool in Xvfb xdotool xwd xwininfo "$CONVERT"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/tavmeli-readme.XXXXXX)
XVFB_PID= APP_PID=
cleanup() {
    for pid in $APP_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
    for pid in $APP_PID $XVFB_PID; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "readme-screenshots: $*" >&2; exit 1; }

mkdir -p "$WORK/app" "$WORK/home" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cp "$BINARY" "$WORK/app/tavmeli"
cp "$ROOT/examples/reservoir_volume_report.acv" "$ROOT/examples/reservoir_volume_report.txt" "$WORK/"
# The column ends that suit the example report.
printf '%s\r\n' '"[ TextCol_1 ]"' 15 '"[ TextCol_2 ]"' 29 '"[ PLOTGRIDleft ]"' 0 \
    '"[ PLOTGRIDright ]"' 0 '"[ PLOTGRIDtop ]"' 0 '"[ PLOTGRIDbottom ]"' 0 >"$WORK/app/settings.ini"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$WORK/display")

named_window() { # named_window TITLE [any]: waits for the visible window with exactly that title
    local id pattern="^$1\$"   # (with "any": a title that holds it) and prints its id
    [ "${2:-}" = any ] && pattern=$1
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\""
}
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; sleep 0.4; }
hover() { xdotool mousemove "$1" "$2"; sleep "${3:-0.5}"; }
shot() { # shot NAME WINDOW [SCALE%]: the window alone, as a small PNG
    xdotool mousemove 1279 1023
    sleep 1
    xwd -silent -id "$2" | "$CONVERT" xwd:- -resize "${3:-100}%" -strip -colors 256 \
        -define png:exclude-chunks=date,time "PNG8:$OUT/$1.png"
    echo "  $OUT/$1.png"
}

(cd "$WORK/app" && exec env -i PATH=/usr/bin:/bin HOME="$WORK/home" DISPLAY="$DISPLAY" \
    XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 ./tavmeli) \
    >"$WORK/app.log" 2>&1 &
APP_PID=$!

splash=
for _ in $(seq 100); do
    splash=$(xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null | head -n1) || true
    [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "the splash did not appear"
shot first-start "$splash"

eval "$(xdotool getwindowgeometry --shell "$splash")"
click $((X + 35)) $((Y + 27))
main=$(named_window "Tavmeli v:1.1.10")
sleep 0.5
click 19 8                                   # File
xdotool key Down Down Return                 # Open
named_window "Open File" >/dev/null
sleep 0.3
xdotool type --delay 20 "$WORK/reservoir_volume_report.acv"
xdotool key Return
sleep 1
shot open-example "$main" 50

click 200 918                                # Water level/elevation
xdotool type --delay 40 6.25
xdotool key Return
shot ask-for-a-level "$main" 50

# The import fills a new project: File > New first.
click 19 8                                   # File
xdotool key Down Return                      # New
named_window "New File" >/dev/null
sleep 0.3
xdotool type --delay 20 "$WORK/lake.acv"
xdotool key Return
sleep 1
click 19 8                                   # File
sleep 0.5
hover 85 204 1                               # Download/Import (its row, as in screenshot-tour.sh)
hover 250 204 0.3                            # along its row into the submenu
hover 400 204                                # Volume from Terramodel
xdotool click 1
page1=$(named_window "Terramodel source file")
sleep 0.3
xdotool type --delay 20 "$WORK/reservoir_volume_report.txt"
eval "$(xdotool getwindowgeometry --shell "$page1")"
click $((X + 552)) $((Y + 219))              # Next
page2=$(named_window "View Content" any)
shot import-report "$page2"
