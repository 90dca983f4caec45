#!/usr/bin/env bash
# The road into play and out of it: the splash picture waits for a key, the
# menu ignores a click between its areas and starts play on a click in Play,
# play shows the ship and both score texts on black, and Escape ends the game
# with status 0, the best score stored as a bare "0".
# Usage: splash_menu_play.sh GAME ASSETS XCLOSE
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$@"

e2e_new_run_folder
e2e_start_game

e2e_wait_splash
e2e_still 1 "the splash picture stays until a key is pressed" e2e_shows_picture SplashScreen1.png

e2e_key space
e2e_wait_menu

# y 381 lies between the Play area (146..379) and the Exit area (384..559).
e2e_click 400 381
e2e_still 1 "a click between the areas leaves the menu up" e2e_shows_picture mainmenu.png
[ ! -e "$E2E_RUN/HighScore.txt" ] || e2e_fail "HighScore.txt exists before play: $(e2e_file_content HighScore.txt)"

e2e_click 400 200
e2e_wait_until "$E2E_TIMEOUT" "play: the ship at (355, 600) on a black screen" \
    e2e_all e2e_ship_at 355 600 \; e2e_black_screen
# "Score: \n0" in magenta at (50, 50), "High Score: \n0" in cyan at (650, 50).
e2e_wait_until "$E2E_TIMEOUT" "the score texts at the top" \
    e2e_all e2e_has_colour 45 45 130 60 magenta 40 \; \
    e2e_has_colour 645 45 155 60 cyan 40 \; \
    e2e_lacks_colour 645 45 155 60 magenta 0 \; \
    e2e_lacks_colour 45 45 130 60 cyan 0

e2e_key Escape
e2e_expect_exit 0

e2e_file_holds HighScore.txt 0 || e2e_fail "after a run without a shot HighScore.txt should hold exactly 0, with no line end"
e2e_log "ok: HighScore.txt holds exactly 0"
