#!/usr/bin/env bash
# Builds the game and starts it in its run folder, build/run/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_all
cd "$build_dir/run"
with_display "$build_dir/vantorix"
