#!/usr/bin/env bash
# Takes Tavmeli's window figures from outside, through the accessibility (AT-SPI) bus, the way a
# user waits for them: the program runs under Xvfb with a private session bus and its own
# accessibility bus, and every figure ends when the program answers a call.
#
#   bash bench/atspi/run-atspi.sh BUILD_DIR [start] [wizard] [open]     (default: all three)
#
# Needs the Release build's tavmeli and bench/bare_window, and the Debian packages xvfb,
# dbus-daemon, at-spi2-core, python3-dbus and xdotool (scripts/setup-debian.sh). Prints one line
# per figure, or "not measured: <why>"; every wait has a time limit.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd) || exit 2
shift
measures=("$@")
[ ${#measures[@]} -gt 0 ] || measures=(start wizard open)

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
    for measure in "${measures[@]}"; do echo "not measured: $measure (missing:$missing)"; done
    exit 0
fi

# The whole run has a limit too, so that nothing can hang the caller.
timeout 1800 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$python" "$here/measure_windows.py" "$build" "${measures[@]}" 2>/dev/null |
    grep -v "^SpiRegistry daemon"
status=${PIPESTATUS[0]}
if [ $status -ne 0 ]; then
    echo "not measured: the run ended with status $status"
fi
