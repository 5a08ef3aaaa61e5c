#!/usr/bin/env bash
# The main window's frame under a window manager, and without one.
#
#   check-window-frame.sh BINARY [OUTDIR]
#
# For each screen size (1366x768, 1920x1080, 1280x1024) starts its own Xvfb with openbox, starts
# BINARY in a fresh folder, clicks the splash and checks that the main window's whole frame, title
# bar included, lies inside the screen, that it fills the screen's available area and that the
# window manager moves and resizes it. Then, without a window manager, that the window covers the
# screen exactly as before. Writes a screenshot per case to OUTDIR (default: a temporary folder).
# Exit 0 when every check holds.
#
# Needs: Xvfb, openbox, xdotool, xprop and xwininfo (x11-utils), xwd (x11-apps); ImageMagick for
# the PNG screenshots (skipped without it).
set -uo pipefail

BINARY=$(readlink -f "$1")
OUT=${2:-$(mktemp -d)}
mkdir -p "$OUT"
for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done
CONVERT=/usr/bin/convert
[ -x "$CONVERT" ] || CONVERT=$(command -v convert || true)

failures=0
fail() {
    echo "FAIL ($CASE): $*" >&2
    failures=$((failures + 1))
}

pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    pids=()
}
trap stop_all EXIT

# Every wait is on a condition, with a limit generous enough for a loaded machine: a slow start only
# makes the test slower.
LIMIT=${WAIT_LIMIT_SECONDS:-60}
wait_until() { # wait_until COMMAND...: polls COMMAND until it succeeds, at most LIMIT seconds
    local deadline=$((SECONDS + LIMIT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The client's absolute position and size: X Y W H.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# The frame's extents as the window manager reports them: LEFT RIGHT TOP BOTTOM (0 0 0 0 without).
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' |
        awk 'NF == 4 {print; found=1} END {if (!found) print "0 0 0 0"}'
}

# Starts Xvfb of the size (and openbox when asked), the program, clicks the splash; sets MAIN.
start_case() {
    local width=$1 height=$2 manager=$3
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    pids+=($!)
    read -r display <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$display
    if [ "$manager" = openbox ]; then
        openbox >/dev/null 2>&1 &
        pids+=($!)
        wait_until manager_running || { fail "openbox did not start"; return 1; }
    fi
    WORK=$(mktemp -d)
    cp "$BINARY" "$WORK/"
    # settings.ini beside the program, so that no start-up message stands in the way.
    printf '%s\r\n' '"[ TextCol_1 ]"' 15 '"[ TextCol_2 ]"' 29 '"[ PLOTGRIDleft ]"' 0 \
        '"[ PLOTGRIDright ]"' 0 '"[ PLOTGRIDtop ]"' 0 '"[ PLOTGRIDbottom ]"' 0 >"$WORK/settings.ini"
    (cd "$WORK" && HOME=$WORK LANG=C.UTF-8 exec "./$(basename "$BINARY")" >"$OUT/$CASE.log" 2>&1) &
    pids+=($!)
    wait_until splash_shown || { fail "no splash within $LIMIT s"; return 1; }
    local splash
    splash=$(splash_window)
    # The splash has its place once its geometry stops changing (the window manager may still
    # move it just after it is mapped).
    wait_until geometry_settled "$splash" || { fail "the splash did not settle"; return 1; }
    read -r sx sy _ _ < <(client_geometry "$splash")
    xdotool mousemove $((sx + 35)) $((sy + 27)) click 1
    wait_until main_shown || { shot; fail "no main window within $LIMIT s"; return 1; }
    MAIN=$(main_window)
    wait_until geometry_settled "$MAIN" || { shot; fail "the main window did not settle"; return 1; }
}

manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
splash_window() { xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null | head -n1; }
splash_shown() { [ -n "$(splash_window)" ]; }
main_window() { xdotool search --onlyvisible --name ' v:' 2>/dev/null | head -n1; }
main_shown() { [ -n "$(main_window)" ]; }
# True when the window's geometry and frame read the same twice, half a second apart.
geometry_settled() {
    local before after
    before="$(client_geometry "$1") $(frame_extents "$1")"
    sleep 0.5
    after="$(client_geometry "$1") $(frame_extents "$1")"
    [ "$before" = "$after" ]
}
# True when the window is WIDTH x HEIGHT (the client, without the frame).
has_size() {
    local w h
    read -r _ _ w h < <(client_geometry "$1")
    [ "$w" -eq "$2" ] && [ "$h" -eq "$3" ]
}
# True when the frame (client and extents) is the whole WIDTH x HEIGHT screen.
fills_screen() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    [ "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))" = "0 0 $2 $3" ]
}
framed() {
    local top
    read -r _ _ top _ < <(frame_extents "$1")
    [ "$top" -gt 0 ]
}
moved_from() {
    local x y
    read -r x y _ _ < <(client_geometry "$1")
    [ "$x" -ne "$2" ] || [ "$y" -ne "$3" ]
}

shot() {
    [ -n "$CONVERT" ] && xwd -root -display "$DISPLAY" | "$CONVERT" xwd:- "$OUT/$CASE.png"
}

for size in 1366x768 1920x1080 1280x1024; do
    width=${size%x*}
    height=${size#*x}
    CASE="openbox-$size"
    if start_case "$width" "$height" openbox; then
        # The window manager may frame and place the window a moment after it shows.
        wait_until framed "$MAIN" && wait_until fills_screen "$MAIN" "$width" "$height"
        read -r x y w h < <(client_geometry "$MAIN")
        read -r left right top bottom < <(frame_extents "$MAIN")
        fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
        echo "$CASE: frame ${fw}x${fh}+${fx}+${fy}, title bar $top px"
        [ "$top" -gt 0 ] || fail "no title bar reported"
        { [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$width" ] &&
            [ $((fy + fh)) -le "$height" ]; } || fail "frame ${fw}x${fh}+${fx}+${fy} leaves the screen"
        { [ "$fw" -eq "$width" ] && [ "$fh" -eq "$height" ]; } ||
            fail "frame ${fw}x${fh} does not fill the ${size} screen"
        shot
        actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
        for action in MOVE RESIZE; do
            grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "the window manager may not $action it"
        done
        # Moved and resized as a window manager does it for the mouse.
        xdotool windowsize "$MAIN" 1100 700
        wait_until has_size "$MAIN" 1100 700
        xdotool windowmove "$MAIN" 40 30
        wait_until moved_from "$MAIN" "$x" "$y"
        read -r x2 y2 w2 h2 < <(client_geometry "$MAIN")
        [ "$w2" -eq 1100 ] && [ "$h2" -eq 700 ] || fail "not resized: ${w2}x${h2}"
        [ "$x2" -ne "$x" ] || [ "$y2" -ne "$y" ] || fail "not moved: +$x2+$y2"
        echo "$CASE: after move and resize ${w2}x${h2}+${x2}+${y2}"
    fi
    stop_all
    rm -rf "$WORK"
done

CASE="no-manager-1280x1024"
if start_case 1280 1024 none; then
    wait_until fills_screen "$MAIN" 1280 1024
    read -r x y w h < <(client_geometry "$MAIN")
    echo "$CASE: window ${w}x${h}+${x}+${y}"
    [ "$x $y $w $h" = "0 0 1280 1024" ] || fail "window ${w}x${h}+${x}+${y}, not the whole screen"
    shot
fi
stop_all
rm -rf "$WORK"

echo "screenshots in $OUT"
[ "$failures" -eq 0 ]
