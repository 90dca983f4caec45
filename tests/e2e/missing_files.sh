#!/usr/bin/env bash
# A picture or the font missing from the run folder: the game still starts,
# runs into play, draws what it can, and ends with status 0 on Escape.
# Usage: missing_files.sh GAME ASSETS XCLOSE CASE...   (no CASE: every case)
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The table of cases: the file left out, and what play shows without it.
declare -A missing=(
    [splash]=SplashScreen1.png
    [menu]=mainmenu.png
    [ship]=SpaceShip3.png
    [brain]=brain.png
    [font]=Arial.ttf
)
declare -A play_shows=(
    [splash]="the ship and the score texts"
    [menu]="the ship and the score texts"
    [ship]="the score texts and no ship"
    [brain]="only the brains with pictures of their own"
    [font]="the ship and no text"
)

# Both score texts at the top, in their colours.
score_texts() {
    e2e_all e2e_has_colour 45 45 130 60 magenta 40 \; e2e_has_colour 645 45 155 60 cyan 40
}

play_check() {
    case $1 in
    splash | menu) e2e_all e2e_ship_at 355 600 \; score_texts ;;
    ship) e2e_all e2e_lacks_colour 325 590 92 90 nonblack 0 10 \; score_texts ;;
    brain)
        # Row 1 keeps its first brain, "brain_freeze3.png", near (180, 40);
        # brains 1 to 6 of row 1 and the four brains of row 5 left of the
        # diving column (x 180 to 408) are gone.
        e2e_all e2e_has_colour 176 36 60 56 nonblack 400 10 \; \
            e2e_lacks_colour 236 36 364 56 nonblack 0 10 \; \
            e2e_lacks_colour 170 275 245 60 nonblack 0 10 \; \
            e2e_ship_at 355 600
        ;;
    font)
        # A text whose font did not load still draws one dot of 2 by 2
        # pixels where it starts (the quad SFML makes for an empty glyph):
        # allow that dot, not a letter.
        e2e_all e2e_ship_at 355 600 \; \
            e2e_lacks_colour 45 45 130 60 magenta 4 \; e2e_lacks_colour 645 45 155 60 cyan 4
        ;;
    esac
}

run_case() {
    local name=$1
    local file=${missing[$name]:-}
    [ -n "$file" ] || e2e_fail "no such case: $name (cases: ${!missing[*]})"
    e2e_log "case $name: without $file"
    e2e_new_run_folder "$file"
    e2e_start_game

    case $name in
    splash)
        # Without its picture the splash screen does not wait: the menu comes at once.
        e2e_wait_menu
        ;;
    menu)
        # The menu draws nothing, yet waits for a click with the same areas.
        e2e_wait_splash
        e2e_key space
        e2e_still 1 "the empty menu still waits" e2e_shows_picture SplashScreen1.png
        ;;
    *)
        e2e_wait_splash
        e2e_key space
        e2e_wait_menu
        ;;
    esac

    e2e_click 400 200
    e2e_wait_until "$E2E_TIMEOUT" "play without $file shows ${play_shows[$name]}" \
        e2e_all e2e_black_screen \; play_check "$name"

    e2e_key Escape
    e2e_expect_exit 0
    e2e_file_holds HighScore.txt 0 || e2e_fail "without $file HighScore.txt should hold exactly 0"
    e2e_log "ok: case $name"
}

setup_args=("${@:1:3}")
cases=("${@:4}")
[ ${#cases[@]} -gt 0 ] || cases=(splash menu ship brain font)
e2e_setup "${setup_args[@]}"
for name in "${cases[@]}"; do
    run_case "$name"
done
