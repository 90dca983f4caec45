#!/usr/bin/env bash
# Builds the game and runs the frame benchmark: the real game in play under a
# display, in a temporary run folder with the assets, for a number of frames.
# Usage: scripts/bench.sh [FRAMES]   (default 20000; the soak is 100000)
# The figures and what they mean are in bench/README.md.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

frames=${1:-20000}

install_missing_packages
build_all
# Under Xvfb the game draws through Mesa's llvmpipe. SFML flushes after every
# texture upload, and the game uploads 36 pictures between its draws each
# frame; with rasterizer threads, each flush is a hand-off to them and back
# that costs more than the frame's own work. Rasterizing on the game's thread
# avoids it. Set LP_NUM_THREADS to compare (e.g. LP_NUM_THREADS=8).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
with_display "$build_dir/vantorix_bench" --frames "$frames" --assets "$repo_root/assets"
