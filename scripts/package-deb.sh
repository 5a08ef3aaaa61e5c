#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks: GoogleTest, Google Benchmark and Qt Test are
# not even looked for) for the prefix /usr and packs it into a Debian package:
#   package-deb.sh [build-dir] [extra cmake arguments...]     (default build-dir: build-deb)
# Install the package with: apt-get install ./build-deb/tavmeli_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVMELI_TESTS=OFF -DTAVMELI_BENCHMARKS=OFF "$@" >/dev/null
if grep -qE '^(GTest|benchmark|Qt6Test)_DIR:' "$dir/CMakeCache.txt"; then
    echo "a build without tests and benchmarks looked for their libraries" >&2
    exit 1
fi
cmake --build "$dir"
rm -f "$dir"/tavmeli_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/tavmeli_*.deb)
for dependency in libqt6widgets6 libqt6charts6 libqt6serialport6; do
    dpkg-deb --field "$deb" Depends | grep -q "$dependency" || {
        echo "$deb does not depend on $dependency" >&2
        exit 1
    }
done
echo "$deb"
