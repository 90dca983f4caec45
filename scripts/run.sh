#!/usr/bin/env bash
# Builds the game and starts it in its run folder, build/run/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_all
cd "$build_dir/run"
if [ -z "${DISPLAY:-}" ]; then
    echo "No display is set: the game runs under a private Xvfb, where nothing will be seen; Ctrl+C ends it."
fi
with_display "$build_dir/vantorix"
