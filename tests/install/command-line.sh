#!/usr/bin/env bash
# The program's command line where no display is set: command-line.sh PROGRAM
#   --version and --help print to stdout and end with 0, an unknown option or a second file prints a
#   message to stderr and ends with 2; nothing tries to reach a display.
set -uo pipefail
PROGRAM=$1
OUT=$(mktemp -d /tmp/tavmeli-command-line.XXXXXX)
trap 'rm -rf "$OUT"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

run() { # run ARGS...: the program without any display; sets CODE, OUT/stdout, OUT/stderr
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 60 "$PROGRAM" "$@" \
        >"$OUT/stdout" 2>"$OUT/stderr" </dev/null
    CODE=$?
}

run --version
[ "$CODE" -eq 0 ] || fail "--version ended with $CODE"
cmp -s "$OUT/stdout" <(printf 'tavmeli 1.1.10\n') || fail "--version printed: $(cat "$OUT/stdout")"
[ ! -s "$OUT/stderr" ] || fail "--version wrote to stderr: $(cat "$OUT/stderr")"

run --help
[ "$CODE" -eq 0 ] || fail "--help ended with $CODE"
head -n1 "$OUT/stdout" | grep -qx 'Usage: tavmeli \[options\] \[FILE.acv\]' ||
    fail "--help printed: $(cat "$OUT/stdout")"
grep -q -- '--version' "$OUT/stdout" || fail "--help does not list --version"
[ ! -s "$OUT/stderr" ] || fail "--help wrote to stderr: $(cat "$OUT/stderr")"

for wrong in "--no-such-option" "-q lake.acv" "lake.acv river.acv"; do
    # shellcheck disable=SC2086
    run $wrong
    [ "$CODE" -eq 2 ] || fail "'$wrong' ended with $CODE"
    [ ! -s "$OUT/stdout" ] || fail "'$wrong' wrote to stdout: $(cat "$OUT/stdout")"
    grep -q "^tavmeli: " "$OUT/stderr" || fail "'$wrong' gave no message: $(cat "$OUT/stderr")"
    grep -qx "Try 'tavmeli --help' for more information." "$OUT/stderr" ||
        fail "'$wrong' does not point to --help: $(cat "$OUT/stderr")"
done

# A project file alone needs the windows: without a display the program says so (code 1).
run lake.acv
[ "$CODE" -eq 1 ] || fail "a project file without a display ended with $CODE"
grep -q "needs a graphical display" "$OUT/stderr" || fail "no display message: $(cat "$OUT/stderr")"

[ "$failures" -eq 0 ] || exit 1
echo "the command line works without a display"
