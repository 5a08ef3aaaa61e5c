#!/usr/bin/env bash
# Sets up, builds and runs every test: a normal build, a build of the lower layers alone
# (TAVMELI_GUI=OFF), then an AddressSanitizer and UndefinedBehaviorSanitizer build. Window tests run on Qt's offscreen platform; the serial
# end-to-end test uses a socat pseudo-terminal pair.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
jobs=$(nproc)

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

# The lower layers alone, without Qt Widgets or Charts.
bash scripts/build.sh build-gui-off -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVMELI_GUI=OFF \
    -DTAVMELI_BUILD_BENCHMARKS=OFF
ctest --test-dir build-gui-off --output-on-failure -j "$jobs"

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVMELI_SANITIZE=ON \
    -DTAVMELI_BUILD_BENCHMARKS=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if command -v clang-format >/dev/null; then
    unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -c 'warning:' || true)
    if [ "$unformatted" != "0" ]; then
        echo "clang-format: $unformatted places differ from .clang-format (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i)"
        exit 1
    fi
fi
echo "All tests passed."
