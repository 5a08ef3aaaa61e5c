#!/usr/bin/env bash
# Black-box screenshot tour of Tavmeli.
#
#   screenshot-tour.sh BINARY OUTDIR
#
# Starts its own X server (Xvfb :97, 1280x1024x24, no window manager), copies BINARY alone into a
# fresh folder together with a fixed settings.ini, starts it with the clock set to
# 2026-12-22 08:00:00 and drives it with xdotool the way a user does, writing one full-screen PNG
# per step to OUTDIR/NN-name.png. Two runs of the same binary give pixel-identical PNGs; compare
# two OUTDIRs with compare-screenshots.sh, for example the builds before and after a change that
# must not change what the user sees.
#
# Needs: Xvfb, xdotool, faketime, xwd (x11-apps), xwininfo (x11-utils), ImageMagick.
#   apt-get install -y xvfb xdotool faketime x11-apps x11-utils imagemagick
#
# Environment (all optional):
#   TOUR_DISPLAY  X display number (default 97)
#   TOUR_WORK     folder that is wiped and laid anew for the run (default /tmp/tavmeli-tour); it is a
#                 fixed path because the file dialogs show the program's folder
#   TOUR_REPORT   report typed into the import wizard
#                 (default: examples/reservoir_volume_report.txt of this checkout; the path shows
#                 in a shot, so compare runs made with the same path)
#   TOUR_COM1     when set, a serialports.ini "COM1=$TOUR_COM1" is put beside settings.ini, e.g.
#                 TOUR_COM1=/dev/no-such-port to tour the message about a port that cannot be
#                 opened on a machine where /dev/ttyS0 (port 1) opens; by default the folder holds
#                 only the binary and settings.ini, and the message shows only where port 1 fails
#   TOUR_TERRAIN  terrain model typed into File > Download/Import > Curve from a terrain model
#                 (default: a 300 x 200 GeoTIFF of a valley written with python3-gdal into
#                 TOUR_WORK; its path shows in a shot)
#   TOUR_SETTLE   seconds to let the windows settle before each shot (default 0.7)
#   TOUR_CARET_MAX  most pixels that may change while a shot is taken (a blinking caret; default 60)
#   TOUR_CLI      tavmeli-cli, which fills the history with a month of readings of the tour's
#                 reservoir (a gap of six hours, a spike) before the program starts (default: the
#                 tavmeli-cli beside BINARY; without one the History window shows no readings)
#
# Determinism: the pointer is parked in the bottom-right corner before each shot (xwd does not
# capture the pointer, but hover effects would show). The text caret blinks (Qt's default flash
# time, 1000 ms, and Qt 6.4 on X11 offers no setting to stop it short of another platform theme,
# which changes the colours): each shot is the darkest-pixel blend of four frames taken over
# 0.75 s, i.e. the screen with the caret shown. The frames may differ by at most TOUR_CARET_MAX
# pixels; anything more is taken as a screen still changing and the shot is taken again. The
# clock starts at 2026-12-22 08:00:00 (faketime's start-at form; the clock and Qt's timers run
# normally from there; the monotonic clock is left real, as waits on it for a deadline are not
# faked), TZ=UTC, and the program sees a clean environment and a fresh HOME.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BINARY OUTDIR" >&2
    exit 2
fi
BINARY=$(readlink -f "$1")
OUT=$2
DISP=${TOUR_DISPLAY:-97}
WORK=${TOUR_WORK:-/tmp/tavmeli-tour}
REPORT=${TOUR_REPORT:-$(cd "$(dirname "$0")/.." && pwd)/examples/reservoir_volume_report.txt}
SETTLE=${TOUR_SETTLE:-0.7}
CARET_MAX=${TOUR_CARET_MAX:-60}
CONVERT=/usr/bin/convert
[ -x "$CONVERT" ] || CONVERT=convert

for tool in Xvfb xdotool faketime xwd xwininfo compare "$CONVERT"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$BINARY" ] || { echo "not an executable: $BINARY" >&2; exit 2; }
[ -r "$REPORT" ] || { echo "report not readable: $REPORT" >&2; exit 2; }
if [ -e "/tmp/.X$DISP-lock" ] || [ -e "/tmp/.X11-unix/X$DISP" ]; then
    echo "display :$DISP is in use (remove /tmp/.X$DISP-lock if it is stale)" >&2
    exit 2
fi

export DISPLAY=:$DISP
mkdir -p "$OUT"
OUT=$(readlink -f "$OUT")
rm -f "$OUT"/[0-9][0-9]-*.png "$OUT"/failed-at-*.png "$OUT/result.txt" "$OUT/app.log"

# --- the program's folder: the binary alone and settings.ini (twelve CR LF lines) -----------------
rm -rf "$WORK"
mkdir -p "$WORK/app" "$WORK/home" "$WORK/runtime"
chmod 700 "$WORK/runtime"
APP=$WORK/app/$(basename "$BINARY")
cp "$BINARY" "$APP"
printf '%s\r\n' '"[ TextCol_1 ]"' 15 '"[ TextCol_2 ]"' 29 \
    '"[ PLOTGRIDleft ]"' 0 '"[ PLOTGRIDright ]"' 0 '"[ PLOTGRIDtop ]"' 0 '"[ PLOTGRIDbottom ]"' 0 \
    > "$WORK/app/settings.ini"
if [ -n "${TOUR_COM1:-}" ]; then
    printf 'COM1=%s\r\n' "$TOUR_COM1" > "$WORK/app/serialports.ini"
fi
SETTINGS_SUM=$(sha256sum < "$WORK/app/settings.ini")

# --- a terrain model: a valley closed by a dam at its south end, 5 m cells, UTM zone 33N -------
TERRAIN=${TOUR_TERRAIN:-$WORK/valley.tif}
if [ -z "${TOUR_TERRAIN:-}" ]; then
    /usr/bin/python3 - "$TERRAIN" <<'PYTHON' || { echo "could not write the terrain model (python3-gdal)" >&2; exit 2; }
import math
import struct
import sys
from osgeo import gdal, osr
width, height, cell = 300, 200, 5.0
cells = []
for row in range(height):
    y = (row + 0.5) * cell
    centre = 750.0 + 120.0 * math.sin(y / 260.0)
    for column in range(width):
        x = (column + 0.5) * cell
        z = 180.0 + 0.00012 * (x - centre) ** 2 + 0.045 * (height * cell - y)
        z += 1.5 * math.sin(x / 37.0) * math.cos(y / 53.0)
        if y > 930.0:
            z = max(z, 215.0)
        if x < 60.0 and y < 300.0:
            z = -9999.0
        cells.append(z)
driver = gdal.GetDriverByName("GTiff")
data = driver.Create(sys.argv[1], width, height, 1, gdal.GDT_Float32)
data.SetGeoTransform((450000.0, cell, 0.0, 4650000.0, 0.0, -cell))
crs = osr.SpatialReference()
crs.ImportFromEPSG(32633)
data.SetProjection(crs.ExportToWkt())
band = data.GetRasterBand(1)
band.SetNoDataValue(-9999.0)
band.WriteRaster(0, 0, width, height, struct.pack("<%df" % len(cells), *cells),
                 buf_type=gdal.GDT_Float32)
data = None
PYTHON
fi
# The reservoir's outline in the model's coordinate system, drawn over its picture in the dialog.
BOUNDARY=$WORK/outline.geojson
cat > "$BOUNDARY" <<'GEOJSON'
{"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32633"}},
 "features": [{"type": "Feature", "properties": {"name": "reservoir"},
  "geometry": {"type": "Polygon", "coordinates": [[
   [450420, 4649940], [450760, 4649975], [451080, 4649930], [451160, 4649600],
   [451040, 4649200], [450980, 4649070], [450560, 4649070], [450470, 4649300],
   [450380, 4649620], [450420, 4649940]]]}}]}
GEOJSON
# --- the history: a month of readings of "tour" every ten minutes up to the tour's clock ---------
# The level rises 1.5 mm an hour with a daily swing of 0.2 m, the volume goes with its square; no
# readings for six hours on the tenth day, one spike on the twentieth. Written with the command
# line's import, in UTC.
CLI=${TOUR_CLI:-$(dirname "$BINARY")/tavmeli-cli}
if [ -x "$CLI" ]; then
    start=$(TZ=UTC date -d '2026-11-22 08:00:00' +%s)
    {
        echo "time,reservoir,level,volume,percent_full,source,status,quality"
        for ((i = 0; i < 30 * 144; i++)); do
            ((i >= 10 * 144 + 48 && i < 10 * 144 + 84)) && continue
            swing=$((i % 144 < 72 ? i % 144 : 144 - i % 144))
            mm=$((5500 + i / 4 + swing * 3 - 100))
            ((i == 20 * 144 + 30)) && mm=9500
            TZ=UTC printf '%(%Y-%m-%dT%H:%M:%SZ)T,tour,%d.%03d,%d.000,,recorder,0000,good\n' \
                $((start + i * 600)) $((mm / 1000)) $((mm % 1000)) $((mm * mm * 8 / 1000))
        done
    } > "$WORK/history.csv"
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" TZ=UTC "$CLI" history import "$WORK/history.csv" \
        --history "$WORK/app/history.sqlite" > "$WORK/history-import.log" 2>&1 ||
        { echo "the history could not be filled:" >&2; cat "$WORK/history-import.log" >&2; exit 1; }
else
    echo "tour: no tavmeli-cli beside the binary, the History window shows no readings" >&2
fi

XVFB_PID= APP_PID=
cleanup() {
    for pid in $APP_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $APP_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "tour: FAILED at step $STEP: $*" >&2
    xwd -root -display "$DISPLAY" 2>/dev/null | "$CONVERT" xwd:- "$OUT/failed-at-$STEP.png" 2>/dev/null || true
    [ -f "$WORK/app.log" ] && cp "$WORK/app.log" "$OUT/app.log"
    exit 1
}

# --- X server -----------------------------------------------------------------------------------
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }

# --- helpers -------------------------------------------------------------------------------------
N=0
STEP=start
PARK_AT="1279 1023"
park() { xdotool mousemove $PARK_AT; }
shot() {    # shot NAME: park the pointer, let the windows settle, save the whole screen
    STEP=$1
    N=$((N + 1))
    local file i try varied
    file=$OUT/$(printf %02d "$N")-$1.png
    park
    sleep "$SETTLE"
    for try in 1 2 3; do
        app_alive
        # Four frames 0.25 s apart span more than one on and one off phase of the caret (500 ms
        # each); their darkest pixels give the frame with the caret shown, whatever its phase.
        for i in 1 2 3 4; do
            xwd -root -silent -display "$DISPLAY" > "$WORK/frame$i.xwd"
            [ "$i" = 4 ] || sleep 0.25
        done
        "$CONVERT" xwd:"$WORK/frame1.xwd" xwd:"$WORK/frame2.xwd" xwd:"$WORK/frame3.xwd" \
            xwd:"$WORK/frame4.xwd" -evaluate-sequence min "$WORK/min.png"
        "$CONVERT" xwd:"$WORK/frame1.xwd" xwd:"$WORK/frame2.xwd" xwd:"$WORK/frame3.xwd" \
            xwd:"$WORK/frame4.xwd" -evaluate-sequence max "$WORK/max.png"
        # (compare prints large counts as 1.2e+06: printf makes a whole number of them)
        varied=$(compare -metric AE "$WORK/min.png" "$WORK/max.png" null: 2>&1 || true)
        varied=$(printf '%.0f' "$varied" 2>/dev/null) || varied=999999999
        # A caret is at most a few dozen pixels; more means the screen was still changing.
        [ "$varied" -le "$CARET_MAX" ] && break
        echo "  ($1: $varied pixels changed while shooting, shooting again)"
        sleep 1
    done
    [ "$varied" -le "$CARET_MAX" ] || fail "the screen does not settle ($varied pixels change)"
    "$CONVERT" "$WORK/min.png" -strip -define png:exclude-chunks=date,time "$file"
    echo "  $(basename "$file")$([ "$varied" = 0 ] || echo "   (blinking caret: $varied px, shown steady)")"
}
app_alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program is no longer running"; }
click() {   # click X Y (screen coordinates)
    xdotool mousemove "$1" "$2"
    sleep 0.25
    xdotool click 1
}
hover() { xdotool mousemove "$1" "$2"; sleep "${3:-0.5}"; }
win() {     # win TITLE -> prints the id of the visible window whose title is exactly TITLE (waits)
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$id" ] || fail "window \"$1\" did not appear"
    echo "$id"
}
no_win() {  # no_win TITLE: waits until no visible window has that title
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window \"$1\" is still open"
}
no_win_id() { # no_win_id ID: waits until that window is no longer shown
    for _ in $(seq 50); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "window $1 is still open"
}
clickrel() { # clickrel TITLE DX DY: click at DX,DY inside the window with that title
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    id=$(win "$1")
    eval "$(xdotool getwindowgeometry --shell "$id")"
    click $((X + $2)) $((Y + $3))
}
other_win() { # other_win TITLE -> the id of a visible window of the program other than TITLE's (waits)
    local main w found=
    main=$(win "$1")
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null); do
            [ "$w" = "$main" ] || found=$w
        done
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || fail "no window other than \"$1\" appeared"
    echo "$found"
}
type_text() { xdotool type --delay 40 "$1"; }

# Menu bar of the main window (which fills the screen at 0,0): File, Edit, Tide Data, Tools, Help,
# About.
FILE_MENU="19 8"; TIDE_MENU="100 8"; TOOLS_MENU="150 8"; HELP_MENU="188 8"; ABOUT_MENU="229 8"
# Rows of the File menu (x, y); Open Recent is the third row.
F_NEW="47 28"; F_IMPORT="85 204"; F_UNITS="90 226"; F_REDUCED="100 248"; F_EXIT="45 270"
F_IMPORT_TERRAMODEL="400 204"; F_IMPORT_TERRAIN="400 226"; F_PRINT_PREVIEW="78 182"
TOOLS_LEVEL_FOR_VOLUME="200 28"; TOOLS_HISTORY="200 50"; H_USER_GUIDE="230 28"
T_COMM="153 50"; T_COMM_VALEPORT="340 50"
MAIN_TITLE="Tavmeli v:1.1.10"
# The title once File > New named tour.acv and the import changed the curve (a regular expression).
MAIN_TITLE_CHANGED='tour\.acv\* .+ Tavmeli v:1\.1\.10'

# --- the program ---------------------------------------------------------------------------------
echo "tour: $BINARY -> $OUT"
(
    cd "$WORK/app"
    exec env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" \
        XDG_RUNTIME_DIR="$WORK/runtime" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime '2026-12-22 08:00:00' "$APP"
) > "$WORK/app.log" 2>&1 &
APP_PID=$!

# The splash has its title only in _NET_WM_NAME, which xdotool does not search: find it by class.
STEP=splash
splash=
for _ in $(seq 100); do
    splash=$(xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null | head -n1) && [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "no window appeared"
shot splash

# A click on the splash away from the logo and the labels opens the main window.
STEP=main-cover
eval "$(xdotool getwindowgeometry --shell "$splash")"
click $((X + 35)) $((Y + 27))
win "$MAIN_TITLE" >/dev/null
for _ in $(seq 50); do
    xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
done
shot main-cover

STEP=file-menu
click $FILE_MENU
shot file-menu

STEP=new-dialog
click $F_NEW
win "New File" >/dev/null
shot new-dialog
type_text tour.acv
shot new-dialog-name
xdotool key Return
no_win "New File"
shot main-after-new

STEP=import-submenu
click $FILE_MENU
sleep 0.5
hover $F_IMPORT 1
# A submenu closes once the pointer leaves its row: here the pointer stays on that row.
PARK_AT=$F_IMPORT shot import-submenu
# Along the row into the submenu.
hover 250 182 0.3
hover $F_IMPORT_TERRAMODEL 0.5
xdotool click 1
win "Terramodel source file" >/dev/null
shot import-page1
type_text "$REPORT"
shot import-page1-path
clickrel "Terramodel source file" 552 219      # Next
STEP=import-page2
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "View Content" >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name "View Content" >/dev/null 2>&1 || fail "page 2 did not appear"
shot import-page2
click 736 469                                   # Next (page 2 lies where page 1 was)
win "Dialog Caption" >/dev/null
shot import-page3
clickrel "Dialog Caption" 552 219               # Next
no_win "Dialog Caption"
shot main-curve

STEP=level
click 200 917                                   # "Water level/elevation:" box (above the status bar)
type_text 6.25
shot level-typed
xdotool key Return
shot main-level-bars

STEP=calibrate
click 240 28                                    # Calibrate
shot calibrate
click 562 181                                   # Graph Top
shot calibrate-graph-top
click 806 152                                   # X
shot calibrate-closed

STEP=units
click $FILE_MENU
sleep 0.5
click $F_UNITS
win "Measurement units" >/dev/null
shot units
clickrel "Measurement units" 352 196            # OK
no_win "Measurement units"

STEP=reduced-depth
click $FILE_MENU
sleep 0.5
click $F_REDUCED
win "Reduced depth properties" >/dev/null
shot reduced-depth
clickrel "Reduced depth properties" 588 236     # Cancel
no_win "Reduced depth properties"

STEP=about
click $ABOUT_MENU
win "About Tavmeli" >/dev/null
shot about
clickrel "About Tavmeli" 375 186                # OK
no_win "About Tavmeli"
shot main-after-dialogs

# Tools > Level for a volume...: a volume typed and answered, then Escape.
STEP=level-for-volume
click $TOOLS_MENU
sleep 0.5
click $TOOLS_LEVEL_FOR_VOLUME
win "Level for a volume" >/dev/null
shot level-for-volume
type_text 50000
xdotool key Return
shot level-for-volume-answer
xdotool key Escape
no_win "Level for a volume"

# Tools > History...: the month of readings, its gap and its spike, then Ctrl+W.
STEP=history
click $TOOLS_MENU
sleep 0.5
click $TOOLS_HISTORY
history=$(win "History .+ Tavmeli v:1\.1\.10")
shot history-window
xdotool key ctrl+w
no_win_id "$history"

# File > Print Preview...: the daily sheet with the answer to 6.25, then its last page (the
# history's last 30 days), then Escape.
STEP=print-preview
click $FILE_MENU
sleep 0.5
click $F_PRINT_PREVIEW
preview=$(other_win "$MAIN_TITLE_CHANGED")
shot print-preview
click 778 149                                   # the last page
shot print-preview-history
xdotool key Escape
no_win_id "$preview"

# Help > User Guide, closed again.
STEP=user-guide
click $HELP_MENU
sleep 0.5
click $H_USER_GUIDE
guide=$(other_win "$MAIN_TITLE_CHANGED")
shot user-guide
click 588 577                                   # Close
no_win_id "$guide"

# File > Download/Import > Curve from a terrain model...: the model and its outline typed in, the
# previews, then OK;
# the imported curve was not saved, so the question about it comes first (Discard).
STEP=terrain-dialog
click $FILE_MENU
sleep 0.5
hover $F_IMPORT 1
hover 250 182 0.3
hover $F_IMPORT_TERRAIN 0.5
xdotool click 1
win "Curve from a terrain model" >/dev/null
type_text "$TERRAIN"
xdotool key Tab Tab
type_text "$BOUNDARY"
xdotool key Tab
sleep 2
shot terrain-dialog
xdotool key Return
STEP=terrain-unsaved-question
win Tavmeli >/dev/null
shot terrain-unsaved-question
xdotool key alt+d
no_win "Curve from a terrain model"
shot main-terrain-curve

STEP=tide-menu
click $TIDE_MENU
shot tide-menu
hover $T_COMM 1
PARK_AT=$T_COMM shot comm-submenu
hover 240 50 0.3
hover $T_COMM_VALEPORT 0.5
xdotool click 1
# Port 1 is opened as the capture window appears; where it cannot be opened a message box says so
# (before or after the window shows). Shoot each such box, close it with Enter (its OK button),
# and go on once the capture window is shown and no other window has come for 2 s.
STEP=capture-window
main=$(win "$MAIN_TITLE_CHANGED")
sleep 0.5                                       # the menu closes
quiet=0
messages=0
for _ in $(seq 150); do
    other=
    form=
    for w in $(xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null); do
        [ "$w" = "$main" ] && continue
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Form1 ]; then form=$w; else other=$w; fi
    done
    if [ -n "$other" ]; then
        messages=$((messages + 1))
        [ "$messages" -le 3 ] || fail "more than 3 message boxes"
        echo "  (message box: $(xdotool getwindowname "$other" 2>/dev/null))"
        shot port-message
        xdotool key Return
        no_win_id "$other"
        quiet=0
    elif [ -n "$form" ]; then
        quiet=$((quiet + 1))
        [ "$quiet" -ge 20 ] && break
    fi
    sleep 0.1
done
[ -n "$form" ] && [ "$quiet" -ge 20 ] || fail "the capture window did not appear"
[ "$messages" -gt 0 ] || echo "  (no message box about the port)"
shot capture-window

# The capture window covers the main window's menu bar: drag it aside, as a user would, then
# File > Exit. (Raising the main window over it instead works too, but a menu that then opens
# over the hidden capture window stays black on Xvfb without a window manager.)
STEP=exit
xdotool windowmove "$(win Form1)" 640 360
sleep 0.5
shot capture-window-moved
click $FILE_MENU
shot file-menu-exit
click $F_EXIT
# The imported curve was never saved: Exit asks Save / Discard / Cancel first. Discard (Alt+D).
STEP=unsaved-question
win Tavmeli >/dev/null
shot unsaved-question
xdotool key alt+d
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$APP_PID" 2>/dev/null; then fail "the program did not end after File > Exit"; fi
rc=0; wait "$APP_PID" || rc=$?
APP_PID=
cp "$WORK/app.log" "$OUT/app.log"
if [ "$(sha256sum < "$WORK/app/settings.ini")" = "$SETTINGS_SUM" ]; then same=unchanged; else same=CHANGED; fi
printf 'exit code %s\nsettings.ini %s\n' "$rc" "$same" > "$OUT/result.txt"
echo "tour: program ended with code $rc, settings.ini $same; $N shots in $OUT"
