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
with_display "$build_dir/vantorix_bench" --frames "$frames" --assets "$repo_root/assets"
