#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test through CTest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_all -DVANTORIX_WARNINGS_AS_ERRORS=ON
cd "$build_dir"
with_display ctest --output-on-failure --parallel "$(nproc)"
