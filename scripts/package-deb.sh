#!/usr/bin/env bash
# Packs the program into a Debian package for the prefix /usr:
#   package-deb.sh [build-dir] [extra cmake arguments...]     (default build-dir: build-deb)
#       builds the program alone first (no tests, no benchmarks: GoogleTest, Google Benchmark and
#       Qt Test are not even looked for), in Release for the prefix /usr;
#   package-deb.sh --from BUILD_DIR
#       packs a build that is already built (CI packs its normal build), without building again.
# Either way the package holds what the install rules name and nothing else (the two programs,
# their man pages, the desktop files, the documents and /etc/xdg/Tavmeli/settings.ini, never a
# test or a benchmark), which is checked here, as are its dependencies on the Qt libraries.
# Install the package with: apt-get install ./build-deb/tavmeli_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --from ]; then
    dir=${2:?usage: package-deb.sh --from BUILD_DIR}
    [ -f "$dir/CPackConfig.cmake" ] ||
        { echo "$dir holds no configured build with the windows (CPackConfig.cmake)" >&2; exit 1; }
else
    dir=${1:-build-deb}
    shift || true
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTAVMELI_TESTS=OFF -DTAVMELI_BENCHMARKS=OFF "$@" >/dev/null
    if grep -qE '^(GTest|benchmark|Qt6Test)_DIR:' "$dir/CMakeCache.txt"; then
        echo "a build without tests and benchmarks looked for their libraries" >&2
        exit 1
    fi
    cmake --build "$dir"
fi
rm -f "$dir"/tavmeli_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/tavmeli_*.deb)
for dependency in libqt6widgets6 libqt6charts6 libqt6serialport6 libqt6sql6-sqlite libgdal32; do
    dpkg-deb --field "$deb" Depends | grep -q "$dependency" || {
        echo "$deb does not depend on $dependency" >&2
        exit 1
    }
done
ID=org.tavmeli.Tavmeli
expected="etc/xdg/Tavmeli/settings.ini
usr/bin/tavmeli
usr/bin/tavmeli-cli
usr/lib/systemd/user/tavmeli-recorder@.service
usr/share/applications/$ID.desktop
usr/share/doc/tavmeli/CHANGELOG.md
usr/share/doc/tavmeli/LICENSE
usr/share/doc/tavmeli/README.md
usr/share/icons/hicolor/128x128/apps/$ID.png
usr/share/icons/hicolor/256x256/apps/$ID.png
usr/share/icons/hicolor/48x48/apps/$ID.png
usr/share/icons/hicolor/scalable/apps/$ID.svg
usr/share/man/man1/tavmeli-cli.1
usr/share/man/man1/tavmeli.1
usr/share/metainfo/$ID.metainfo.xml
usr/share/mime/packages/$ID.xml"
found=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
if [ "$found" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    echo "$deb holds other files than the program's:" >&2
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$found") >&2 || true
    exit 1
fi
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/xdg/Tavmeli/settings.ini ||
    { echo "$deb does not keep /etc/xdg/Tavmeli/settings.ini as a configuration file" >&2; exit 1; }
for program in tavmeli tavmeli-cli; do
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/bin/$program" | file - | grep -q ', stripped' ||
        { echo "$deb: usr/bin/$program is not stripped" >&2; exit 1; }
done
echo "$deb"
