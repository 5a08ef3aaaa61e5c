#!/usr/bin/env bash
# Sets up, builds and runs every test, as CI does:
#   1. the normal build (RelWithDebInfo) and all its tests: core and platform tests with
#      GoogleTest, window tests on Qt's offscreen platform in C.UTF-8 and de_DE.UTF-8, the serial
#      end-to-end test over a socat pseudo-terminal pair;
#   2. the lower layers alone (TAVMELI_GUI=OFF), built and tested without Qt Widgets or Charts;
#   3. an AddressSanitizer and UndefinedBehaviorSanitizer build and all its tests;
#   4. the fuzz targets (clang, libFuzzer), each briefly from no corpus and from its seeds;
#   5. the program alone (no tests, no benchmarks) for the prefix /usr, packed into a .deb;
#   6. the house rules: the architecture check, clang-tidy and clang-format.
# Warnings are errors here (TAVMELI_WERROR=ON), as they are not in a user's build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
jobs=$(nproc)

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVMELI_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"

bash scripts/build.sh build-gui-off -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVMELI_GUI=OFF \
    -DTAVMELI_BENCHMARKS=OFF -DTAVMELI_WERROR=ON
ctest --test-dir build-gui-off --output-on-failure -j "$jobs"

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVMELI_SANITIZE=ON \
    -DTAVMELI_BENCHMARKS=OFF -DTAVMELI_WERROR=ON
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

bash scripts/fuzz.sh build-fuzz
bash scripts/package-deb.sh build-deb -DTAVMELI_WERROR=ON

bash scripts/check-architecture.sh
bash scripts/tidy.sh build

unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -c 'warning:' || true)
if [ "$unformatted" != "0" ]; then
    echo "clang-format: $unformatted places differ from .clang-format (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i)"
    exit 1
fi
echo "All tests passed."
