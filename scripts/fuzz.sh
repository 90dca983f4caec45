#!/usr/bin/env bash
# Builds the fuzz target of the high-score file with clang and runs it for a
# bounded time. Usage: scripts/fuzz.sh [SECONDS]   (default 60)
# An input is a float's four bytes (the score) followed by the file's content;
# the seeds are in fuzz/corpus/. Inputs found along the way go to a temporary
# corpus, and a failing input to build-fuzz/artifacts/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-60}
fuzz_build="$repo_root/build-fuzz"

install_missing_packages
# clang also warns of the fields that the game's classes keep for their layout
# and never read (g++ does not); the design keeps them, so that warning stays one.
cmake -S "$repo_root" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-Wno-error=unused-private-field \
    -DVANTORIX_FUZZ=ON -DVANTORIX_WARNINGS_AS_ERRORS=ON
cmake --build "$fuzz_build" --target score_fuzz --parallel "$(nproc)"

work_corpus=$(mktemp -d)
trap 'rm -rf "$work_corpus"' EXIT
mkdir -p "$fuzz_build/artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$repo_root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The target changes into a temporary folder of its own, so every path is absolute.
with_display "$fuzz_build/score_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -dict="$repo_root/fuzz/score.dict" -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/artifacts/" \
    "$work_corpus" "$repo_root/fuzz/corpus"
