#!/usr/bin/env bash
# The test command. Builds everything with warnings as errors and runs every
# test through CTest; then the same suite, the check program among it, in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer; last, a bounded
# run of the fuzzer of the high-score file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Under Xvfb the pictures are drawn by Mesa's software renderer; on the
# game's own thread it is faster than with a pool of threads, and leaves the
# other cores to the tests that run beside it.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}

install_missing_packages
build_all -DVANTORIX_WARNINGS_AS_ERRORS=ON
(cd "$build_dir" && with_display ctest --output-on-failure --parallel "$(nproc)")

# The sanitizer build: -O1 keeps it quick to build and fast enough to play.
echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
asan_dir="$repo_root/build-asan"
cmake -S "$repo_root" -B "$asan_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVANTORIX_SANITIZE=ON -DVANTORIX_WARNINGS_AS_ERRORS=ON
cmake --build "$asan_dir" --parallel "$(nproc)"
(
    # A report fails the test that shows it. Leaks are reported at each exit;
    # the suppressions file lists what is not ours, with the reasons.
    export ASAN_OPTIONS="detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$repo_root/tests/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cd "$asan_dir"
    # The end-to-end tests run the game, which keeps its one window to the end.
    with_display ctest --output-on-failure --parallel "$(nproc)" -L e2e
    # The other tests open and close windows of their own: Mesa's software
    # driver is preloaded so that it stays mapped to the end (see the
    # suppressions file); the ASan runtime then no longer comes first, which
    # is fine. Preloading it costs every process of a test, hence two runs.
    for driver in /usr/lib/*/dri/swrast_dri.so; do
        [ -f "$driver" ] && export LD_PRELOAD="$driver"
    done
    export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
    with_display ctest --output-on-failure --parallel "$(nproc)" -LE e2e
)

echo "== Fuzzing the high-score file"
"$repo_root/scripts/fuzz.sh" 60
