#!/usr/bin/env bash
# An installed copy in a read-only prefix, started by a user with an empty home:
#   installed-first-start.sh BUILD_DIR PROJECT_FILE
# Installs BUILD_DIR into a scratch prefix, makes the prefix read-only (and, run as root, starts the
# program as the user "nobody", for whom it really is read-only), then drives the program on its own
# Xvfb with xdotool as a user would: the first start shows no message; File > Open of PROJECT_FILE,
# Calibrate, two steps of the grid-left bar, Apply and File > Exit leave the calibration in
# ~/.config/Tavmeli/settings.ini; at the next start it comes back (one more step gives 45 twips).
set -euo pipefail
BUILD=$(readlink -f "$1")
PROJECT=$(readlink -f "$2")
for tool in Xvfb xdotool xwininfo cmake; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup-debian.sh installs it)" >&2; exit 1; }
done

WORK=$(mktemp -d /tmp/tavmeli-installed.XXXXXX)
chmod 755 "$WORK"
PREFIX=$WORK/prefix
HOME_DIR=$WORK/home
XVFB_PID= APP_PID=
cleanup() {
    for pid in $APP_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
    for pid in $APP_PID $XVFB_PID; do wait "$pid" 2>/dev/null || true; done
    chmod -R u+w "$WORK" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    [ -f "$WORK/app.log" ] && sed 's/^/  program: /' "$WORK/app.log" >&2
    exit 1
}

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
mkdir -p "$HOME_DIR" "$WORK/runtime" "$WORK/files"
cp "$PROJECT" "$WORK/files/lake.acv"
# Sanitizer builds: the leak suppressions, where the other user can read them.
[ -n "${LSAN_OPTIONS:-}" ] && cp "$(dirname "$0")/../support/lsan.supp" "$WORK/lsan.supp"
chmod -R a-w "$PREFIX"
chmod 700 "$WORK/runtime"
RUN_AS=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || fail "setpriv is needed to start the program as another user"
    chown -R 65534:65534 "$HOME_DIR" "$WORK/runtime"
    RUN_AS=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# --- an X server of its own, on the first free display ---------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
display_written() { [ -s "$WORK/display" ]; }

# --- waiting, clicking, keys --------------------------------------------------------------------
program_windows() { xdotool search --onlyvisible --class '^tavmeli$' 2>/dev/null || true; }
# Every wait is on a condition with a limit generous enough for a loaded two-core machine.
LIMIT=60
wait_until() { # wait_until SECONDS COMMAND...: polls COMMAND until it succeeds
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
alive() { kill -0 "$APP_PID" 2>/dev/null; }
window_count_is() { [ "$(program_windows | wc -l)" -eq "$1" ]; }
some_window() { [ "$(program_windows | wc -l)" -ge 1 ]; }
window_names() { for w in $(program_windows); do printf '"%s" ' "$(xdotool getwindowname "$w")"; done; }
named_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_named_window() { [ -n "$(named_window "$1")" ]; }
no_named_window() { ! has_named_window "$1"; }
focus_in_named_window() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(named_window "$1")" ]; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; sleep 0.3; }
# Opens the File menu of the main window (the only window shown) and waits for the menu's own
# window, so that the keys that follow reach the menu even on a busy machine. A click that reached
# the window before it listened is made again.
file_menu_opened() {
    window_count_is 2 && return 0
    window_count_is 1 && click 19 8
    wait_until 5 window_count_is 2
}
open_file_menu() {
    wait_until "$LIMIT" file_menu_opened || fail "the File menu did not open: $(window_names)"
}
key() { xdotool key "$@"; sleep 0.3; }

wait_until "$LIMIT" display_written || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=:$(head -n1 "$WORK/display")

start_program() {
    env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$WORK/runtime" \
        XDG_CONFIG_DIRS="$WORK/no-system-config" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+suppressions=$WORK/lsan.supp:print_suppressions=0}" \
        "${RUN_AS[@]}" "$PREFIX/bin/tavmeli" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    wait_until "$LIMIT" some_window || fail "the splash window did not appear"
    # A message box would be a second window of the program: none may come.
    for _ in $(seq 20); do
        window_count_is 1 || fail "a window besides the splash appeared at the start: $(window_names)"
        sleep 0.1
    done
}

# Opens the project file, opens the calibration panel, moves the grid-left bar STEPS steps of 15
# twips, applies and ends with File > Exit.
calibrate_and_exit() {
    local steps=$1 splash main
    splash=$(program_windows | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$splash")"
    click $((X + 35)) $((Y + 27))              # the splash's bare surface
    wait_until "$LIMIT" has_named_window "Tavmeli v:1.1.10" || fail "the main window did not appear"
    main=$(named_window "Tavmeli v:1.1.10")
    sleep 0.5
    open_file_menu
    key Down Down Return                       # Open (second in the menu)
    wait_until "$LIMIT" has_named_window "Open File" || fail "the Open File dialog did not appear"
    # The typing goes where the keyboard focus is: wait until the dialog has it.
    wait_until "$LIMIT" focus_in_named_window "Open File" || fail "the Open File dialog has no focus"
    xdotool type --delay 20 "$WORK/files/lake.acv"
    key Return
    wait_until "$LIMIT" no_named_window "Open File" || fail "the Open File dialog stayed"
    # A message box would stay; the file dialog's completer list may linger a moment.
    wait_until "$LIMIT" window_count_is 1 || fail "a message appeared after Open: $(window_names)"
    # The main window fills the screen from 0,0; the panel and its bars stand where its layout puts
    # them for a 1280 x 1024 screen.
    click 240 28                               # Calibrate
    for _ in $(seq "$steps"); do click 606 311; done   # the grid-left bar's right arrow
    click 772 402                              # Apply
    open_file_menu
    key Up Return                              # Exit (last in the menu)
    wait_until "$LIMIT" eval '! alive' || fail "the program did not end after File > Exit"
    local code=0
    wait "$APP_PID" || code=$?
    APP_PID=
    [ "$code" -eq 0 ] || fail "the program ended with code $code"
    [ -n "$main" ]
}

expected_settings() { # the twelve CR LF lines with grid left at $1
    printf '%s\r\n' '"[ TextCol_1 ]"' 40 '"[ TextCol_2 ]"' 60 '"[ PLOTGRIDleft ]"' "$1" \
        '"[ PLOTGRIDright ]"' 0 '"[ PLOTGRIDtop ]"' 0 '"[ PLOTGRIDbottom ]"' 0
}
USER_FILE=$HOME_DIR/.config/Tavmeli/settings.ini

# --- the first start -----------------------------------------------------------------------------
start_program
echo "first start: no message"
calibrate_and_exit 2
[ -f "$USER_FILE" ] || fail "no $USER_FILE after File > Exit"
cmp -s "$USER_FILE" <(expected_settings 30) ||
    fail "settings.ini holds $(od -c "$USER_FILE" | head -n 20)"
[ ! -e "$PREFIX/bin/settings.ini" ] || fail "settings.ini was written beside the installed program"
echo "after File > Exit: the calibration is in ~/.config/Tavmeli/settings.ini"

# --- the next start: the stored offset comes back, one more step adds to it -----------------------
start_program
calibrate_and_exit 1
cmp -s "$USER_FILE" <(expected_settings 45) ||
    fail "the stored calibration did not come back: settings.ini holds $(od -c "$USER_FILE" | head -n 20)"
echo "next start: no message, the calibration came back"
