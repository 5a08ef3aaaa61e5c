#!/usr/bin/env bash
# Takes Tavmeli's window figures from outside, through the accessibility (AT-SPI) bus, the way a
# user waits for them: the program runs under Xvfb with a private session bus and its own
# accessibility bus, and every figure ends when the program answers a call.
#
#   bash bench/atspi/run-atspi.sh [--tsv] BUILD_DIR [start] [wizard] [open]   (default: all three)
#
# Needs the Release build's tavmeli and bench/bare_window, and the Debian packages xvfb,
# dbus-daemon, at-spi2-core, python3-dbus and xdotool (scripts/setup-debian.sh). Prints a small
# table (with --tsv its rows, tab-separated, for bench/compare.sh), one row per figure, or
# "not measured: <why>"; every wait has a time limit.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
format=()
if [ "${1:-}" = "--tsv" ]; then
    format=(--tsv)
    shift
fi
build=$(cd "${1:?build folder}" && pwd) || exit 2
shift
measures=("$@")
[ ${#measures[@]} -gt 0 ] || measures=(start wizard open)

not_measured() {
    if [ ${#format[@]} -gt 0 ]; then
        printf 'window figures through the accessibility bus\tnot measured: %s\t-\t-\n' "$1"
    else
        echo "not measured: $1"
    fi
}

python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
missing=""
for tool in xvfb-run dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || missing="$missing $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
"$python" -c 'import dbus' 2>/dev/null || missing="$missing python3-dbus"
[ -x "$build/tavmeli" ] || missing="$missing $build/tavmeli"
if [ -n "$missing" ]; then
    not_measured "missing:$missing"
    exit 0
fi

# The whole run has a limit too, so that nothing can hang the caller. The accessibility registry
# prints a greeting on the standard output it inherits; it is not a figure. Python writes no
# compiled files into the source tree (-B).
timeout 1800 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$python" -B "$here/measure_windows.py" "${format[@]}" "$build" \
    "${measures[@]}" 2>/dev/null | grep -v "^SpiRegistry daemon"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
    not_measured "the run ended with status $status"
fi
