# shellcheck shell=bash
# Shared by the hardening tests, on top of the end-to-end harness
# (tests/e2e/lib.sh): getting the game into play whatever pictures it lacks,
# and checking the stored best score.

# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The best score as the game writes it: a float of a default output stream.
HARD_NUMBER='^-?[0-9]+(\.[0-9]+)?(e[+-][0-9][0-9]+)?$'

# Predicate: the game draws frames of play. Each frame replaces
# "HighScore.txt" with a new file; where the file cannot be written (a folder
# in its place) the score text shows instead.
hard_in_play() {
    local file="$E2E_RUN/HighScore.txt"
    if [ -f "$file" ] && [ "$(e2e_frames_in 300)" -gt 0 ]; then
        E2E_SEEN="HighScore.txt is rewritten"
        return 0
    fi
    E2E_SEEN="HighScore.txt is not rewritten"
    [ -d "$file" ] || return 1
    e2e_shot again
    ! e2e_shows_picture SplashScreen1.png && ! e2e_shows_picture mainmenu.png &&
        e2e_has_colour 40 40 140 70 magenta 20
}

# Gets the game from its start into play: a key for the splash screen, then a
# click in the menu's Play area, again until frames of play come. A missing
# picture skips the splash screen or blanks the menu, so nothing is waited for
# by its look, and events that the main loop drops between screens are sent
# again. A click never lands on Exit.
hard_enter_play() {
    local deadline=$(($(e2e_now_ms) + E2E_TIMEOUT * 1000))
    E2E_SHOT="" # the next probe takes a screenshot of its own
    while true; do
        e2e_key space
        sleep 0.1
        e2e_click 400 200
        if hard_in_play; then
            e2e_log "ok: in play ($E2E_SEEN)"
            return 0
        fi
        [ "$(e2e_now_ms)" -le "$deadline" ] || e2e_fail "the game did not come into play within ${E2E_TIMEOUT}s"
    done
}

# Checks that "HighScore.txt" holds one number in the game's format, with no
# line end, of at least MIN (compared as numbers).
hard_expect_best() {
    local min=$1 file="$E2E_RUN/HighScore.txt"
    [ -f "$file" ] || e2e_fail "HighScore.txt is not a file: $(e2e_file_content HighScore.txt)"
    local text
    text=$(<"$file")
    [ "$(wc -c <"$file")" -eq "${#text}" ] || e2e_fail "HighScore.txt holds a line end: $(e2e_file_content HighScore.txt)"
    [[ "$text" =~ $HARD_NUMBER ]] || e2e_fail "HighScore.txt does not hold one number: $(e2e_file_content HighScore.txt)"
    awk -v s="$text" -v m="$min" 'BEGIN { exit !(s + 0 >= m + 0) }' ||
        e2e_fail "HighScore.txt holds $text, less than the best score $min stored before"
    HARD_BEST=$text
}
