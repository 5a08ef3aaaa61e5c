#!/usr/bin/env bash
# Sets up, builds and runs every test, as CI does (.ci/run). Each stage proves one thing:
#   1. normal: the normal build (RelWithDebInfo) and every test: core and platform tests with
#      GoogleTest, the command-line tests, the fuzz targets' seeds and found inputs replayed, window
#      tests on Qt's offscreen platform in C.UTF-8 and de_DE.UTF-8, the serial end-to-end test over
#      a socat pseudo-terminal pair, the main window's frame under openbox, the installed program;
#   2. deb: that normal build, installed for the prefix /usr and packed into a .deb, holds the
#      program's files and nothing else (no test, no benchmark) and depends on the Qt libraries;
#   3. gui-off: the lower layers alone (TAVMELI_GUI=OFF, the other options at their defaults)
#      configure, build and pass their tests without Qt Widgets or Charts;
#   4. sanitize: under AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) the tests
#      that exercise memory: core, platform, command line, the fuzz inputs replayed, the installed
#      program, and every window test once, in C.UTF-8 (the decimal-comma runs repeat the same
#      code paths and stay in stage 1);
#   5. fuzz: the libFuzzer targets replay their seeds and found inputs and run a fixed number of
#      runs with a fixed seed each, so the outcome is the same on any machine (scripts/fuzz.sh);
#   6. rules: the architecture check, clang-tidy over the sources changed since the merge base
#      with main (the full run is: bash scripts/tidy.sh build) and clang-format.
# Warnings are errors here (TAVMELI_WERROR=ON), as they are not in a user's build. Each stage's
# time is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
jobs=$(nproc)
started=$SECONDS
stage_start=$SECONDS
stage_done() {
    echo "=== stage $1: done in $(((SECONDS - stage_start) / 60)) min $(((SECONDS - stage_start) % 60)) s"
    stage_start=$SECONDS
}

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVMELI_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"
stage_done normal

bash scripts/package-deb.sh --from build
stage_done deb

bash scripts/build.sh build-gui-off -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVMELI_GUI=OFF \
    -DTAVMELI_WERROR=ON
if grep -qE '^Qt6(Widgets|Charts|Gui)_DIR:' build-gui-off/CMakeCache.txt; then
    echo "the build without the windows looked for Qt Widgets, Charts or Gui" >&2
    exit 1
fi
ctest --test-dir build-gui-off --output-on-failure -j "$jobs"
stage_done gui-off

bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVMELI_SANITIZE=ON \
    -DTAVMELI_BENCHMARKS=OFF -DTAVMELI_WERROR=ON
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -E '_de$|^main_window_frame_tests$'
stage_done sanitize

bash scripts/fuzz.sh build-fuzz
stage_done fuzz

bash scripts/check-architecture.sh
bash scripts/tidy.sh build changed
unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -c 'warning:' || true)
if [ "$unformatted" != "0" ]; then
    echo "clang-format: $unformatted places differ from .clang-format (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i)"
    exit 1
fi
stage_done rules
echo "All tests passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s."
