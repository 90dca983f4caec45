#!/usr/bin/env bash
# A close of the window, as a window manager's close button asks for it: in
# the splash screen it only ends the splash, and the menu follows; in the
# menu it ends the game with status 0.
# Usage: window_close.sh GAME ASSETS XCLOSE
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

e2e_new_run_folder
e2e_start_game

e2e_wait_splash
e2e_close_window
e2e_wait_menu
e2e_still 1 "after a close in the splash screen the game goes on in the menu" e2e_shows_picture mainmenu.png

e2e_close_window
e2e_expect_exit 0
[ ! -e "$E2E_RUN/HighScore.txt" ] || e2e_fail "a game closed in the menu wrote HighScore.txt: $(e2e_file_content HighScore.txt)"
