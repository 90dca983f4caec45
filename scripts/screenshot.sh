#!/usr/bin/env bash
# Builds the game, plays its first second under a private X server (splash,
# menu, a shot at the formation) and saves the game window as docs/play.png,
# the picture of the README.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=../tests/e2e/lib.sh
source "$repo_root/tests/e2e/lib.sh"
# Another build folder may be named, e.g. VANTORIX_BUILD_DIR=build-mine.
build_dir=$(realpath -m "${VANTORIX_BUILD_DIR:-$build_dir}")

install_missing_packages
build_all
e2e_setup "$build_dir/vantorix" "$repo_root/assets" "$build_dir/tests/xclose"

e2e_new_run_folder
e2e_enter_play

# Let the formation sway a little, then fire and catch the shot on its way up
# (the shot is 6 pixels wide, at x 385, rising from y 560).
e2e_wait_game_age 2500
e2e_key space
e2e_wait_until "$E2E_TIMEOUT" "the shot in flight" e2e_has_colour 380 360 16 180 nonblack 40 10

mkdir -p "$repo_root/docs"
convert "$E2E_SHOT" -colors 64 "PNG8:$repo_root/docs/play.png"
e2e_log "saved $repo_root/docs/play.png"

e2e_key Escape
e2e_expect_exit 0
