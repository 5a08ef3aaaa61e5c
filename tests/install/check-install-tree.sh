#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the tree a desktop needs:
#   check-install-tree.sh BUILD_DIR SOURCE_DIR
# the program (no RPATH, --version from the prefix), the desktop entry and MIME type, the icons,
# the AppStream metadata, the man page, the documents and the default settings.ini.
set -euo pipefail
BUILD=$(readlink -f "$1")
SOURCE=$(readlink -f "$2")
for tool in cmake desktop-file-validate appstreamcli update-mime-database man groff file readelf \
    rsvg-convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup-debian.sh installs it)" >&2; exit 1; }
done
PREFIX=$(mktemp -d /tmp/tavmeli-prefix.XXXXXX)
trap 'rm -rf "$PREFIX"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
ID=org.tavmeli.Tavmeli

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

# --- exactly these files --------------------------------------------------------------------------
expected="bin/tavmeli
bin/tavmeli-cli
etc/xdg/Tavmeli/settings.ini
lib/systemd/user/tavmeli-recorder@.service
share/applications/$ID.desktop
share/doc/tavmeli/CHANGELOG.md
share/doc/tavmeli/LICENSE
share/doc/tavmeli/README.md
share/icons/hicolor/128x128/apps/$ID.png
share/icons/hicolor/256x256/apps/$ID.png
share/icons/hicolor/48x48/apps/$ID.png
share/icons/hicolor/scalable/apps/$ID.svg
share/man/man1/tavmeli-cli.1
share/man/man1/tavmeli.1
share/metainfo/$ID.metainfo.xml
share/mime/packages/$ID.xml"
found=$(cd "$PREFIX" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$(LC_ALL=C sort <<<"$expected")" ] ||
    fail "installed files differ: $(diff <(LC_ALL=C sort <<<"$expected") <(echo "$found") || true)"

# --- the programs run from the prefix, without a display, on the system's libraries only --------
for program in "$PREFIX/bin/tavmeli" "$PREFIX/bin/tavmeli-cli"; do
    [ -x "$program" ] || fail "$program is not executable"
    if readelf -d "$program" | grep -qE 'R(UN)?PATH'; then
        fail "$program has an RPATH: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
    fi
    if ldd "$program" | grep -qE "not found|$BUILD"; then
        fail "$program needs libraries it cannot find: $(ldd "$program" | grep -E "not found|$BUILD")"
    fi
done
program=$PREFIX/bin/tavmeli
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --version) ||
    fail "tavmeli --version failed"
[ "$version" = "tavmeli 1.1.10" ] || fail "tavmeli --version printed \"$version\""

# --- desktop entry and MIME type -----------------------------------------------------------------
desktop=$PREFIX/share/applications/$ID.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=tavmeli %f' "$desktop" || fail "the desktop entry does not run 'tavmeli %f'"
grep -qx "Icon=$ID" "$desktop" || fail "the desktop entry does not name the icon $ID"
grep -qx 'MimeType=application/x-tavmeli-project;' "$desktop" ||
    fail "the desktop entry does not open application/x-tavmeli-project"
mime=$(mktemp -d /tmp/tavmeli-mime.XXXXXX)
mkdir -p "$mime/packages"
cp "$PREFIX/share/mime/packages/$ID.xml" "$mime/packages/"
update-mime-database "$mime" 2>"$mime.log" || fail "update-mime-database: $(cat "$mime.log")"
grep -q '^50:application/x-tavmeli-project:\*\.acv$' "$mime/globs2" 2>/dev/null ||
    fail "the MIME type does not claim *.acv"
rm -rf "$mime" "$mime.log"

# --- AppStream metadata, without warnings --------------------------------------------------------
metainfo=$PREFIX/share/metainfo/$ID.metainfo.xml
for check in "validate --no-net $metainfo" "validate-tree --no-net $PREFIX"; do
    # shellcheck disable=SC2086
    out=$(appstreamcli $check 2>&1) || fail "appstreamcli $check: $out"
    if grep -qE '^(W|E):' <<<"$out"; then fail "appstreamcli $check: $out"; fi
done
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $ID.desktop"

# --- icons ---------------------------------------------------------------------------------------
for size in 48 128 256; do
    icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done
svg=$PREFIX/share/icons/hicolor/scalable/apps/$ID.svg
rsvg-convert -w 64 -h 64 "$svg" >/dev/null || fail "the scalable icon does not render"

# --- man pages -----------------------------------------------------------------------------------
for page in "$PREFIX"/share/man/man1/*.1; do
    warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1) || fail "groff: $warnings"
    [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
done
page=$PREFIX/share/man/man1/tavmeli.1
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null) || fail "man -l cannot show the page"
for part in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "--version" "--help" "tavmeli - " \
    "SEE ALSO" "tavmeli-cli(1)"; do
    grep -qF -- "$part" <<<"$text" || fail "the man page lacks \"$part\""
done

# --- documents and the default settings ----------------------------------------------------------
for doc in LICENSE README.md CHANGELOG.md; do
    cmp -s "$SOURCE/$doc" "$PREFIX/share/doc/tavmeli/$doc" || fail "share/doc/tavmeli/$doc differs from $doc"
done
grep -q '^MIT License$' "$PREFIX/share/doc/tavmeli/LICENSE" || fail "the licence is not the MIT licence"
cmp -s "$PREFIX/etc/xdg/Tavmeli/settings.ini" <(printf '%s\r\n' '"[ TextCol_1 ]"' 40 \
    '"[ TextCol_2 ]"' 60 '"[ PLOTGRIDleft ]"' 0 '"[ PLOTGRIDright ]"' 0 '"[ PLOTGRIDtop ]"' 0 \
    '"[ PLOTGRIDbottom ]"' 0) || fail "etc/xdg/Tavmeli/settings.ini is not the twelve default lines"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) of the installed tree failed" >&2
    exit 1
fi
echo "the installed tree in a scratch prefix is complete and valid"
